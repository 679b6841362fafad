#!/usr/bin/python3
"""The web page's first paint and the time until Design answers, side by side in one run with
a plain one-paragraph page, on a slow phone: the processor four times slower, 1.6 Mbit/s down,
150 ms a round trip, the .br copies served. Each load is a first visit: the browser's cache and
any service worker bypassed. Also the site's bytes as brotli sends them.

    bench/bench_web.py SITE_DIR [RUNS]
"""
import os
import shutil
import statistics
import sys
import tempfile
import threading

import brotli

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../web'))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../web/tests'))
import serve  # noqa: E402
from conftest import Browser  # noqa: E402

SLOW_PHONE = {'offline': False, 'latency': 150, 'downloadThroughput': 200000, 'uploadThroughput': 200000}
CPU_SLOWDOWN = 4

PLAIN_PAGE = ('<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
              '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'">\n'
              '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
              '<title>Beam deflection</title>\n</head>\n<body>\n'
              '<p>The deflection of a steel beam under a uniform load, beside the permitted deflections.</p>\n'
              '</body>\n</html>\n')

# Presses Design as soon as the page is parsed, and notes when the practical limit is written.
PRESS_AT_ONCE = '''
document.addEventListener('DOMContentLoaded', () => {
  const limit = document.getElementById('Text10');
  const button = document.getElementById('Command1');
  if (!limit || !button) return;
  const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
  Object.defineProperty(limit, 'value', {
    get() { return value.get.call(this); },
    set(text) { value.set.call(this, text); window.designAnsweredAt ??= performance.now(); },
  });
  button.click();
});'''

# The first contentful paint and, on the page, when Design answered; in ms from the start of
# navigation.
TIMINGS = '''
const [withScript, done] = arguments;
const wait = () => {
  const paint = performance.getEntriesByName('first-contentful-paint')[0];
  const answered = window.designAnsweredAt;
  if (paint && (answered || !withScript))
    done([paint.startTime, answered || null]);
  else
    setTimeout(wait, 20);
};
wait();'''


def plain_site():
    """A folder holding the plain page, with its brotli copy as the site has."""
    folder = tempfile.mkdtemp(prefix='beam-web-plain-')
    with open(os.path.join(folder, 'index.html'), 'w', encoding='utf-8') as page:
        page.write(PLAIN_PAGE)
    with open(os.path.join(folder, 'index.html.br'), 'wb') as page:
        page.write(brotli.compress(PLAIN_PAGE.encode()))
    return folder


def measure(driver, url, kind):
    driver.get(url)
    return driver.execute_async_script(TIMINGS, kind == 'page')


def brotli_bytes(site):
    total = 0
    for name in sorted(os.listdir(site)):
        if name.endswith(('.br', '.gz')):
            continue
        compressed = os.path.join(site, name + '.br')
        total += os.path.getsize(compressed if os.path.exists(compressed) else os.path.join(site, name))
    return total


def main():
    site = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    plain = plain_site()
    servers = {kind: serve.make_server(folder, cache=False) for kind, folder in (('page', site), ('plain', plain))}
    for server in servers.values():
        threading.Thread(target=server.serve_forever, daemon=True).start()
    urls = {kind: 'http://127.0.0.1:%d/' % s.server_address[1] for kind, s in servers.items()}

    browser = Browser(urls['page'], 'en-US')
    driver = browser.driver
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
    driver.execute_cdp_cmd('Network.emulateNetworkConditions', SLOW_PHONE)
    driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': CPU_SLOWDOWN})
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': PRESS_AT_ONCE})
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': 1280, 'height': 1024, 'deviceScaleFactor': 1, 'mobile': False})
    samples = {'page': [], 'plain': [], 'answer': []}
    for kind in ('page', 'plain'):  # one of each first, not counted: the browser's own start-up
        measure(driver, urls[kind], kind)
    for _ in range(runs):
        for kind in ('page', 'plain'):
            paint, answered = measure(driver, urls[kind], kind)
            samples[kind].append(paint)
            if kind == 'page':
                samples['answer'].append(answered)
    browser.quit()
    for server in servers.values():
        server.shutdown()
    shutil.rmtree(plain)

    median = {kind: statistics.median(values) for kind, values in samples.items()}
    print(f'{runs} first visits of each, slow phone (CPU x{CPU_SLOWDOWN}, {SLOW_PHONE["downloadThroughput"]} bytes/s, '
          f'{SLOW_PHONE["latency"]} ms a round trip), Chromium headless; medians in ms')
    print('| measure | ms | against the plain page\'s first paint | goal |')
    print('|---|---|---|---|')
    print(f"| plain one-paragraph page: first contentful paint | {median['plain']:.1f} | 1.00 | |")
    print(f"| page: first contentful paint | {median['page']:.1f} | {median['page'] / median['plain']:.2f} | 1.5 |")
    print(f"| page: Design answered | {median['answer']:.1f} | {median['answer'] / median['plain']:.2f} | 2.5 |")
    print(f'site with brotli: {brotli_bytes(site)} bytes (goal: at most 65536)')


if __name__ == '__main__':
    main()
