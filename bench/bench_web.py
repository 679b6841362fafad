#!/usr/bin/python3
"""The web page's first paint and the time until Design answers, side by side in one run with
a plain page of the same markup without the module or any script, each loaded afresh from the
loopback server with the browser's cache off; and the site's bytes as brotli sends them.

    bench/bench_web.py SITE_DIR [RUNS]
"""
import os
import shutil
import statistics
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../web'))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../web/tests'))
import serve  # noqa: E402
from conftest import Browser  # noqa: E402

# Presses Design as soon as the page is parsed, and notes when the practical limit is written.
PRESS_AT_ONCE = '''
document.addEventListener('DOMContentLoaded', () => {
  const limit = document.getElementById('Text10');
  const button = document.getElementById('Command1');
  if (!limit || !button) return;
  button.click();
  const check = () => limit.value ? (window.designAnsweredAt = performance.now()) : setTimeout(check, 0);
  check();
});'''

# The first contentful paint and, on the page with its script, when Design answered; in ms
# from the start of navigation.
TIMINGS = '''
const [withScript, done] = arguments;
const wait = () => {
  const paint = performance.getEntriesByName('first-contentful-paint')[0];
  const answered = window.designAnsweredAt;
  if (paint && (answered || !withScript))
    done([paint.startTime, answered || null]);
  else
    setTimeout(wait, 5);
};
wait();'''


def plain_copy(site):
    """The same folder with the page's scripts taken out of its markup."""
    folder = tempfile.mkdtemp(prefix='beam-web-plain-')
    for name in os.listdir(site):
        if not name.startswith('index.html'):
            shutil.copy(os.path.join(site, name), folder)
    with open(os.path.join(site, 'index.html'), encoding='utf-8') as page:
        markup = page.read()
    for script in ('<script src="beam_calc.js" defer></script>\n', '<script src="page.js" defer></script>\n'):
        markup = markup.replace(script, '')
    with open(os.path.join(folder, 'index.html'), 'w', encoding='utf-8') as page:
        page.write(markup)
    return folder


def measure(browser, url, kind):
    driver = browser.driver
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
    plain = plain_copy(site)
    servers = {kind: serve.make_server(folder, cache=False) for kind, folder in (('page', site), ('plain', plain))}
    for server in servers.values():
        threading.Thread(target=server.serve_forever, daemon=True).start()
    urls = {kind: 'http://127.0.0.1:%d/' % s.server_address[1] for kind, s in servers.items()}

    browser = Browser(urls['page'], 'en-US')
    driver = browser.driver
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': PRESS_AT_ONCE})
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': 1280, 'height': 1024, 'deviceScaleFactor': 1, 'mobile': False})
    samples = {'page': [], 'plain': [], 'answer': []}
    for kind in ('page', 'plain'):  # one of each first, not counted: the browser's own start-up
        measure(browser, urls[kind], kind)
    for _ in range(runs):
        for kind in ('page', 'plain'):
            paint, answered = measure(browser, urls[kind], kind)
            samples[kind].append(paint)
            if kind == 'page':
                samples['answer'].append(answered)
    browser.quit()
    for server in servers.values():
        server.shutdown()
    shutil.rmtree(plain)

    median = {kind: statistics.median(values) for kind, values in samples.items()}
    print(f'{runs} loads of each, cache off, loopback, Chromium headless; medians in ms')
    print('| measure | ms | against the plain page\'s first paint |')
    print('|---|---|---|')
    print(f"| plain page (same markup, no script): first contentful paint | {median['plain']:.1f} | 1.00 |")
    print(f"| page: first contentful paint | {median['page']:.1f} | {median['page'] / median['plain']:.2f} |")
    print(f"| page: Design answered | {median['answer']:.1f} | {median['answer'] / median['plain']:.2f} |")
    print(f'site with brotli: {brotli_bytes(site)} bytes (goal: at most 250 KB)')


if __name__ == '__main__':
    main()
