"""The site as an installable app kept for use offline: Chromium finds it installable from its
manifest; after one visit it opens and computes with no network; a new version of the site is
what the next visit gets, and is then what is kept; and where service workers are unavailable
the page works as before. No network here is the host taken down, and in Chromium the network
emulated offline as well (DevTools)."""
import json
import os
import subprocess

import pytest
from PIL import Image

from conftest import Browser
from page_keys import pick_row, press_design, value, wait_for
from site_hosts import Host, open_at

WRITE_WORKER = os.path.join(os.path.dirname(__file__), '../write-service-worker.py')
OFFLINE = {'offline': True, 'latency': 0, 'downloadThroughput': -1, 'uploadThroughput': -1}
ONLINE = dict(OFFLINE, offline=False)


@pytest.fixture
def hosted(site, tmp_path, browsers):
    """A copy of the site on a host of its own, an English browser, and a way to take the
    network away; the browser is online again afterwards."""
    host = Host(site, copy_to=tmp_path / 'site')
    browser = browsers('en-US')

    def go_offline():
        host.take_down()
        if browser.engine == 'chromium':
            browser.cdp('Network.enable')
            browser.cdp('Network.emulateNetworkConditions', OFFLINE)
    yield host, browser, go_offline
    if browser.engine == 'chromium':
        browser.cdp('Network.emulateNetworkConditions', ONLINE)
    host.take_down()


def kept_versions(page):
    """Once the service worker is active and controls the page: the names of the caches."""
    return page.script('''return (async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller)
            await new Promise((wait) => setTimeout(wait, 50));
        return caches.keys();
    })()''')


def designs(page):
    pick_row(page, 0)
    press_design(page)
    return value(page, 'Text6')


@pytest.mark.engines('chromium')
def test_installable_with_its_manifest(page, site):
    assert page.cdp('Page.getInstallabilityErrors')['installabilityErrors'] == []
    with open(os.path.join(site, 'manifest.webmanifest'), encoding='utf-8') as file:
        manifest = json.load(file)
    assert manifest['display'] == 'standalone' and manifest['start_url'] == './'
    assert manifest['short_name'] == 'Beam Deflection' and manifest['name'].startswith('Beam Deflection')
    assert manifest['background_color'] == manifest['theme_color'] == '#000080'  # the design's navy
    for size in (192, 512):
        icon = next(icon for icon in manifest['icons'] if icon['sizes'] == f'{size}x{size}')
        assert icon['type'] == 'image/png'
        assert Image.open(os.path.join(site, icon['src'])).size == (size, size)


def test_after_one_visit_it_opens_and_computes_offline(hosted):
    host, browser, go_offline = hosted
    page = open_at(browser, host.url)
    assert len(kept_versions(page)) == 1
    go_offline()
    # A link's design, cantilever, span 4 (worked by hand), then one pressed offline.
    page = open_at(browser, host.url + '#Text5=4&List1=2')
    wait_for(page, "return document.getElementById('Text6').value !== ''")
    assert value(page, 'Text6') == '4.42 cm'
    page.script("document.getElementById('Text5').value = '5'")
    assert designs(page) == '1.12 cm'
    # The faces too were kept.
    assert page.script('return [...document.fonts].map((face) => face.status)') == ['loaded', 'loaded']


def test_a_new_version_is_served_after_one_reload_then_kept(hosted):
    host, browser, go_offline = hosted
    page = open_at(browser, host.url)
    [first] = kept_versions(page)
    # The site rebuilt with a change: its title.
    index = os.path.join(host.folder, 'index.html')
    with open(index, encoding='utf-8') as file:
        markup = file.read()
    with open(index, 'w', encoding='utf-8') as file:
        file.write(markup.replace('<title>', '<title>New version: '))
    subprocess.run([WRITE_WORKER, host.folder], check=True)
    # Both rewritten files are served as they are, without the compressed copies of the old.
    for name in ('index.html', 'service-worker.js'):
        for copy in ('.br', '.gz'):
            os.remove(os.path.join(host.folder, name + copy))

    page = open_at(browser, host.url)
    assert page.script('return document.title').startswith('New version: ')
    # The new version's worker keeps it, takes over and drops the old.
    wait_for(page, 'return caches.keys().then((names) => names.length === 1 && names[0] !== %s)' % json.dumps(first))
    [second] = kept_versions(page)
    assert second.startswith('beam-deflection-')
    go_offline()
    page = open_at(browser, host.url)
    assert page.script('return document.title').startswith('New version: ')
    assert designs(page) == '1.12 cm'


# Where the browser has no service workers, or refuses to keep the site.
NO_WORKERS = {
    'none': 'delete Navigator.prototype.serviceWorker;',
    'refused': 'ServiceWorkerContainer.prototype.register = () => Promise.reject(new DOMException("no", "SecurityError"));',
}


@pytest.mark.parametrize('unavailable', NO_WORKERS)
def test_without_service_workers_the_page_works(page_url, unavailable):
    """In Chromium alone: the workers are taken away by a script DevTools runs before the page's."""
    browser = Browser(page_url, 'en-US')
    try:
        browser.cdp('Page.addScriptToEvaluateOnNewDocument', {'source': NO_WORKERS[unavailable]})
        page = browser.open()
        assert designs(page) == '1.12 cm'
        page.script("return new Promise((done) => document.readyState === 'complete' ? done() : "
                    "addEventListener('load', () => done()))")
        page.script('return new Promise((done) => setTimeout(done, 300))')
        assert page.console_errors() == []
    finally:
        browser.quit()
