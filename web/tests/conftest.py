"""The web page's tests run in Chromium, Firefox and WebKit (see engines.py), against the built
folder served on the loopback interface as a static host would serve it. A test that asks for
the `engine` fixture (through `page` or `browsers`) runs once in each engine, unless it is
marked with the engines it can run in."""
import os
import sys
import threading

import pytest

from engines import ENGINES, Chromium, Firefox, Locales, VirtualScreen, WebKit

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
import serve  # noqa: E402

# What the benchmark and the screenshots drive: Chromium, by the page's address and a language.
Browser = Chromium


def pytest_addoption(parser):
    parser.addoption('--site', default=os.path.join(os.path.dirname(__file__), '../../build-web/site'),
                     help='the built folder of the page')
    parser.addoption('--engines', default=','.join(ENGINES),
                     help='the engines to test in, comma-separated, of ' + ', '.join(ENGINES))


def pytest_configure(config):
    config.addinivalue_line('markers', 'engines(*names): the only engines a test can run in, and why')


def pytest_generate_tests(metafunc):
    if 'engine' not in metafunc.fixturenames:
        return
    chosen = metafunc.config.getoption('--engines').split(',')
    marker = metafunc.definition.get_closest_marker('engines')
    names = [name for name in ENGINES if name in chosen and (marker is None or name in marker.args)]
    # Session-wide, so that each engine's tests run together and each browser starts once.
    metafunc.parametrize('engine', names, indirect=True, scope='session')


@pytest.fixture(scope='session')
def engine(request):
    return request.param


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


@pytest.fixture(scope='session')
def browsers(engine, page_url):
    """The engine's browsers, by language and by the reader's font sizes (default, minimum, in
    px; None: the engine's own), each started once."""
    started = {}
    webkit = {}

    def browser(language='en-US', fonts=None):
        if (language, fonts) not in started:
            if engine == 'chromium':
                started[language, fonts] = Chromium(page_url, language, fonts)
            elif engine == 'firefox':
                started[language, fonts] = Firefox(page_url, language, fonts)
            else:
                assert fonts is None, 'MiniBrowser takes no font sizes'
                if not webkit:
                    webkit.update(screen=VirtualScreen(), locales=Locales())
                started[language, fonts] = WebKit(page_url, language, webkit['screen'].display, webkit['locales'])
        return started[language, fonts]
    yield browser
    for each in started.values():
        each.quit()
    if webkit:
        webkit['screen'].stop()
        webkit['locales'].remove()


@pytest.fixture
def page(browsers):
    """The page, freshly loaded in an English browser at the design's size."""
    return browsers('en-US').open()
