"""The page is a static folder that asks nothing of any other host, runs nothing but its own
script and the calculation, and stores nothing."""
import urllib.request

from selenium.webdriver.common.by import By

from page_keys import pick_row, press_design

POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
          "font-src 'self'; connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'")


def test_policy_in_the_page_and_from_the_server(page, page_url):
    meta = page.find_element(By.CSS_SELECTOR, 'meta[http-equiv=Content-Security-Policy]')
    assert meta.get_attribute('content') == POLICY
    with urllib.request.urlopen(page_url) as response:
        assert response.headers['Content-Security-Policy'] == POLICY + "; frame-ancestors 'none'"


def test_only_its_own_files_and_no_complaint(page, page_url):
    pick_row(page, 0)
    press_design(page)
    fetched = page.execute_script("return performance.getEntriesByType('resource').map((r) => r.name)")
    assert fetched and all(url.startswith(page_url) for url in fetched), fetched
    assert {url[len(page_url):] for url in fetched} >= {'style.css', 'page.js', 'beam_calc.js', 'beam_calc.wasm'}
    # A blocked script, style or request would be a console error.
    complaints = [entry for entry in page.get_log('browser') if entry['level'] == 'SEVERE']
    assert complaints == []


def test_nothing_stored(page):
    pick_row(page, 0)
    press_design(page)
    stored = page.execute_async_script(
        'const done = arguments[arguments.length - 1];'
        'indexedDB.databases().then((databases) =>'
        '    done([localStorage.length, sessionStorage.length, document.cookie, databases.length]))')
    assert stored == [0, 0, '', 0]
