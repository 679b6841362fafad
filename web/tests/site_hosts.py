"""Hosts of the built site other than the session's: a copy of it served until it is taken off
the network, or the site served with some of its requests answered otherwise; and opening the
page from one of them, or at a link, in an engine's browser."""
import shutil
import threading

import serve


class Host:
    """The site (a copy of it where the test changes it) served on a port of its own, until it
    is taken down; `base` answers requests otherwise (a subclass of serve.SiteHandler)."""

    def __init__(self, site, base=serve.SiteHandler, copy_to=None, **attributes):
        self.folder = site
        if copy_to is not None:
            self.folder = str(copy_to)
            shutil.copytree(site, self.folder, dirs_exist_ok=True)
        self.handler = type('Handler', (base,), attributes)
        self.server = serve.make_server(self.folder, base=self.handler)
        self.url = 'http://127.0.0.1:%d/' % self.server.server_address[1]
        self.up = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def take_down(self):
        if self.up:
            self.up = False
            self.server.shutdown()
            self.server.server_close()


def open_at(browser, address, width=893, height=648, mobile=False):
    """Opens the page afresh at another address (another host's, or a link) in the browser,
    which keeps its own address for the other tests."""
    home = browser.url
    browser.url = address
    try:
        # From another document, so that an address of the same page with another fragment
        # loads it anew.
        browser._navigate('about:blank')
        return browser.open(width, height, mobile)
    finally:
        browser.url = home
