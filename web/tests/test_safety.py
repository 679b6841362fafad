"""The page is a static folder that asks nothing of any other host, runs nothing but its own
script and the calculation, and stores nothing."""
import urllib.request

import pytest

from page_keys import pick_row, press_design

POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
          "font-src 'self'; connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'")


def test_policy_in_the_page_and_from_the_server(page, page_url):
    meta = page.script("return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
    assert meta == POLICY
    with urllib.request.urlopen(page_url) as response:
        assert response.headers['Content-Security-Policy'] == POLICY + "; frame-ancestors 'none'"


def test_only_its_own_files_and_no_complaint(page, page_url):
    pick_row(page, 0)
    press_design(page)
    fetched = page.script("return performance.getEntriesByType('resource').map((r) => r.name)")
    assert fetched and all(url.startswith(page_url) for url in fetched), fetched
    assert {url[len(page_url):] for url in fetched} >= {'style.css', 'page.js', 'beam_calc.js', 'beam_calc.wasm'}
    # A blocked script, style or request would be a console error.
    complaints = page.console_errors()
    if complaints is None:
        pytest.skip(f"{page.engine}'s driver does not tell the console's messages")
    assert complaints == []


def test_nothing_stored(page):
    pick_row(page, 0)
    press_design(page)
    stored = page.script('return indexedDB.databases().then((databases) =>'
                         '    [localStorage.length, sessionStorage.length, document.cookie, databases.length])')
    assert stored == [0, 0, '', 0]
