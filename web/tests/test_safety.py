"""The page is a static folder that asks nothing of any other host, runs nothing but its own
inline scripts (by their hashes, as are its inline styles), the calculation and its service
worker, and stores nothing but its own files for use offline."""
import base64
import hashlib
import html.parser
import urllib.request

import pytest

from page_keys import pick_row, press_design

POLICY = ("default-src 'self'; script-src 'wasm-unsafe-eval' {scripts}; style-src {styles}; img-src 'self'; "
          "font-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; object-src 'none'; "
          "base-uri 'none'; form-action 'none'")


class InlineCode(html.parser.HTMLParser):
    """The texts of the markup's inline scripts and styles (a JSON data block is no script),
    those under <noscript> included."""

    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.found = {'script': [], 'style': []}
        self.open = None

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag in self.found and 'src' not in attributes and attributes.get('type') != 'application/json':
            self.open = tag
            self.found[tag].append('')

    def handle_data(self, data):
        if self.open:
            self.found[self.open][-1] += data

    def handle_endtag(self, tag):
        if tag == self.open:
            self.open = None


def hashes(texts):
    return ' '.join("'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode()).digest()).decode()
                    for text in texts)


def test_policy_in_the_page_and_from_the_server(page, page_url):
    with urllib.request.urlopen(page_url) as response:
        header = response.headers['Content-Security-Policy']
        inline = InlineCode()
        inline.feed(response.read().decode())
    assert len(inline.found['script']) == 2 and len(inline.found['style']) == 2
    policy = POLICY.format(scripts=hashes(inline.found['script']), styles=hashes(inline.found['style']))
    meta = page.script("return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
    assert meta == policy
    assert header == policy + "; frame-ancestors 'none'"


def test_only_its_own_files_and_no_complaint(page, page_url):
    pick_row(page, 0)
    press_design(page)
    fetched = page.script("return performance.getEntriesByType('resource').map((r) => r.name)")
    assert fetched and all(url.startswith(page_url) for url in fetched), fetched
    assert 'beam_calc.wasm' in {url[len(page_url):] for url in fetched}
    # A blocked script, style or request would be a console error.
    complaints = page.console_errors()
    if complaints is None:
        pytest.skip(f"{page.engine}'s driver does not tell the console's messages")
    assert complaints == []


def test_nothing_stored_but_the_site(page, page_url):
    pick_row(page, 0)
    press_design(page)
    stored = page.script('''return (async () => {
        await navigator.serviceWorker.ready;
        const names = await caches.keys();
        const kept = names.length ? (await (await caches.open(names[0])).keys()).map((r) => r.url) : [];
        const databases = indexedDB.databases ? (await indexedDB.databases()).length : 0;
        return [localStorage.length, sessionStorage.length, document.cookie, databases, names.length, kept];
    })()''')
    assert stored[:5] == [0, 0, '', 0, 1]
    assert stored[5] and all(url.startswith(page_url) for url in stored[5])
