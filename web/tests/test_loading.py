"""The page on a slow or failing network: a press of Design before the calculation has arrived
is answered as soon as it has, with the button busy meanwhile; a calculation that cannot be
loaded, or JavaScript turned off, is said in the page in Persian and English, in place of
controls that would do nothing; and the site stays small enough for a slow phone."""
import os
import threading
import time

import pytest
from selenium.webdriver.common.keys import Keys

import serve
from conftest import Browser
from page_keys import attribute, pick_row, value, wait_for
from site_hosts import Host, open_at

MODULE_FAILURE = ('The calculation (WebAssembly) could not be loaded, so Design cannot compute. '
                  'Check the connection, then reload the page.')
NO_SCRIPT = 'This page needs JavaScript to compute: turn JavaScript on for this page, then reload it.'


class ModuleHandler(serve.SiteHandler):
    """Answers the module as `module` says: 'held' until `release` is set, 'missing' (404) or
    'corrupt' (bytes that are no module)."""
    module = 'held'
    release = None

    def send_head(self):
        if not self.path.startswith('/beam_calc.wasm'):
            return super().send_head()
        if self.module == 'missing':
            self.send_error(404)
            return None
        if self.module == 'corrupt':
            self.send_response(200)
            self.send_header('Content-Type', 'application/wasm')
            self.send_header('Content-Length', '12')
            self.end_headers()
            self.wfile.write(b'no module at')
            return None
        self.release.wait(30)
        return super().send_head()


class SlowPage(serve.SiteHandler):
    """Sends the page itself in two parts: the controls at once, the rest (the script among it)
    when `release` is set."""
    first_part = None
    release = None

    def send_head(self):
        if self.path not in ('/', '/index.html'):
            return super().send_head()
        with open(os.path.join(self.directory, 'index.html'), 'rb') as page:
            markup = page.read()
        cut = markup.index(b'<div id="Announcement"')
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(markup)))
        self.send_header('Content-Security-Policy', self.policy)
        self.end_headers()
        self.wfile.write(markup[:cut])
        self.wfile.flush()
        self.first_part.set()
        self.release.wait(30)
        self.wfile.write(markup[cut:])
        return None


@pytest.fixture
def hosts(site):
    """Starts hosts of the site (see site_hosts.Host) and takes them down after the test."""
    started = []

    def host(base, **attributes):
        started.append(Host(site, base, **attributes))
        return started[-1]
    yield host
    for each in started:
        if each.handler.release:
            each.handler.release.set()
        each.take_down()


def press(page, key=Keys.ENTER):
    page.script("document.getElementById('Command1').focus()")
    page.keys(key)


def cursor(page):
    return page.script("return getComputedStyle(document.getElementById('Command1')).cursor")


def test_design_pressed_before_the_module_is_answered_when_it_arrives(browsers, hosts):
    host = hosts(ModuleHandler, module='held', release=threading.Event())
    page = open_at(browsers('en-US'), host.url)
    pick_row(page, 0)
    press(page)
    press(page, Keys.SPACE)  # and again while waiting
    assert attribute(page, 'Command1', 'aria-busy') == 'true' and cursor(page) == 'progress'
    assert value(page, 'Text6') == ''

    host.handler.release.set()
    wait_for(page, "return document.getElementById('Text6').value !== ''")
    assert value(page, 'Text6') == '1.12 cm' and value(page, 'Text10') == ' 2.5  cm'
    assert attribute(page, 'Command1', 'aria-busy') is None and cursor(page) == 'pointer'


@pytest.mark.parametrize('module', ['missing', 'corrupt'])
def test_a_module_that_fails_is_said_in_the_page(browsers, hosts, module):
    host = hosts(ModuleHandler, module=module)
    page = open_at(browsers('en-US'), host.url)
    pick_row(page, 0)
    press(page)
    wait_for(page, "return !document.getElementById('ModuleFailure').hidden")
    message = page.script('''
        const message = document.getElementById('ModuleFailure');
        const [persian, english] = message.querySelectorAll('p');
        return {role: message.getAttribute('role'), shown: message.getBoundingClientRect().height > 0,
                persian: [persian.lang, persian.textContent], english: english.textContent,
                button: document.getElementById('Command1').disabled};''')
    assert message['english'] == MODULE_FAILURE
    assert message['persian'][0] == 'fa' and 'WebAssembly' in message['persian'][1]
    assert message['role'] == 'alert' and message['shown'] and message['button']
    assert attribute(page, 'Command1', 'aria-busy') is None
    assert value(page, 'Text6') == ''


# Clicks Design as soon as the button is in the page, noting whether the rest had come yet.
CLICK_ON_SIGHT = """
new MutationObserver((changes, observer) => {
  const button = document.getElementById('Command1');
  if (!button) return;
  observer.disconnect();
  window.pressedBeforeTheRest = !document.getElementById('Announcement');
  button.click();
}).observe(document, {childList: true, subtree: true});"""


def test_design_pressed_as_the_page_arrives_is_answered(hosts):
    """In Chromium alone: the press is made by a script that DevTools runs before the page's."""
    host = hosts(SlowPage, first_part=threading.Event(), release=threading.Event())
    browser = Browser(host.url, 'en-US')
    try:
        browser.cdp('Page.addScriptToEvaluateOnNewDocument', {'source': CLICK_ON_SIGHT})
        loading = threading.Thread(target=browser.driver.get, args=(host.url,))
        loading.start()
        assert host.handler.first_part.wait(10)
        time.sleep(0.5)  # for the first part to be read, and the button pressed
        host.handler.release.set()
        loading.join()
        assert browser.script('return window.pressedBeforeTheRest') is True
        wait_for(browser, "return document.getElementById('Text10').value !== ''")
        assert value(browser, 'Text10') == ' 2.5  cm'  # no row picked: the practical limit alone
    finally:
        browser.quit()


def test_without_javascript_the_message_stands_in_for_the_controls(page_url):
    """In Chromium alone: JavaScript is turned off through DevTools."""
    browser = Browser(page_url, 'en-US')
    try:
        browser.cdp('Emulation.setScriptExecutionDisabled', {'value': True})
        browser.driver.get(page_url)
        shown = browser.script('''
            const shown = (id) => document.getElementById(id).getBoundingClientRect().height > 0;
            const [persian, english] = document.querySelectorAll('#NoScript p');
            return {message: shown('NoScript'), form: shown('Form_def'), module: shown('ModuleFailure'),
                    persian: [persian.lang, persian.dir, persian.textContent], english: english.textContent};''')
        assert shown['message'] and not shown['form'] and not shown['module']
        assert shown['english'] == NO_SCRIPT
        assert shown['persian'][:2] == ['fa', 'rtl'] and shown['persian'][2]
    finally:
        browser.quit()


def test_the_site_with_brotli_is_at_most_64_kb(site):
    sent = 0
    for name in os.listdir(site):
        if name.endswith(('.br', '.gz')):
            continue
        compressed = os.path.join(site, name + '.br')
        sent += os.path.getsize(compressed if os.path.exists(compressed) else os.path.join(site, name))
    assert sent <= 64 * 1024
