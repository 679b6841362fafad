#!/usr/bin/python3
"""Renders the built page in headless Chromium to a PNG, as a person would see it after one
Design with simple supports (the window's picture is made the same way); on a phone's width,
the whole length of the page.

    web/screenshot.py SITE_DIR OUT.png WIDTH HEIGHT [LANGUAGE]
"""
import base64
import os
import sys
import threading

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), 'tests'))
import serve  # noqa: E402
from conftest import Browser  # noqa: E402
from page_keys import pick_row, press_design  # noqa: E402


def main():
    site, out, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    language = sys.argv[5] if len(sys.argv) > 5 else 'en-US'
    server = serve.make_server(os.path.abspath(site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    browser = Browser('http://127.0.0.1:%d/' % server.server_address[1], language)
    try:
        page = browser.open(width, height, mobile=width < 893)
        pick_row(page, 0)
        press_design(page)
        page.script("const t = document.getElementById('Text1'); t.focus(); t.select(); scrollTo(0, 0)")
        height = page.script('return document.documentElement.scrollHeight')
        shot = page.cdp('Page.captureScreenshot', {
            'captureBeyondViewport': True, 'clip': {'x': 0, 'y': 0, 'width': width, 'height': height, 'scale': 1}})
        with open(out, 'wb') as picture:
            picture.write(base64.b64decode(shot['data']))
    finally:
        browser.quit()
        server.shutdown()


if __name__ == '__main__':
    main()
