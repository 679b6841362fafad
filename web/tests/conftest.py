"""The web page's tests run in Debian's Chromium, headless, driven through chromedriver, against
the built folder served on the loopback interface as a static host would serve it."""
import os
import sys
import tempfile
import threading

import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
import serve  # noqa: E402


def pytest_addoption(parser):
    parser.addoption('--site', default=os.path.join(os.path.dirname(__file__), '../../build-web/site'),
                     help='the built folder of the page')


@pytest.fixture(scope='session')
def site(request):
    folder = os.path.abspath(request.config.getoption('--site'))
    assert os.path.isfile(os.path.join(folder, 'index.html')), f'{folder} holds no built page: make web-site'
    return folder


@pytest.fixture(scope='session')
def page_url(site):
    server = serve.make_server(site)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    yield 'http://127.0.0.1:%d/' % server.server_address[1]
    server.shutdown()


def chromium_options(language):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ('--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync', '--hide-scrollbars',
                     '--force-renderer-accessibility', '--user-data-dir=' + tempfile.mkdtemp(prefix='beam-web-'),
                     '--lang=' + language, '--accept-lang=' + language):
        options.add_argument(argument)
    # Chromium's sandbox refuses to start as root.
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    return options


class Browser:
    """One Chromium, with the page opened in a viewport of a given size."""

    def __init__(self, url, language):
        self.url = url
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=chromium_options(language))

    def open(self, width=893, height=648, mobile=False):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': mobile})
        self.driver.get(self.url)
        self.driver.execute_async_script('document.fonts.ready.then(arguments[arguments.length - 1])')
        return self.driver

    def quit(self):
        self.driver.quit()


@pytest.fixture(scope='module')
def browsers(page_url):
    """Chromium by language, each started once for the module."""
    started = {}

    def browser(language='en-US'):
        if language not in started:
            started[language] = Browser(page_url, language)
        return started[language]
    yield browser
    for each in started.values():
        each.quit()


@pytest.fixture
def page(browsers):
    """The page, freshly loaded in an English Chromium at the design's size."""
    return browsers('en-US').open()
