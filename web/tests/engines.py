"""The three browser engines the page is tested in, behind one small interface, so that a test is
written once and runs in each: Chromium through chromedriver, headless; Firefox through its own
WebDriver BiDi, headless (Debian has no geckodriver); WebKitGTK's MiniBrowser through
WebKitWebDriver, on a virtual X server (it has no headless mode). Every engine is kept off the
network but for the loopback host that serves the page.

A page is driven as a user drives it, through W3C input actions (keys, the mouse, the wheel),
which the classic protocol and BiDi describe alike, and read through scripts."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket
from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.webdriver import WebDriver
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions
from selenium.webdriver.webkitgtk.service import Service as WebKitService

ENGINES = ('chromium', 'firefox', 'webkit')

# A proxy that is never there: any request past the loopback host fails at once.
NO_PROXY_PORT = 9
MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
STARTUP_SECONDS = 60


class ScriptError(Exception):
    """A script run in the page threw."""


class Page:
    """One engine's browser with one tab, holding the page. Subclasses carry an engine's
    transport: `_run` a script, `_perform` input actions, `_viewport`, `screenshot`, `quit`."""

    engine = ''
    # The narrowest viewport the engine's window can have (WebKit's window has a minimum).
    narrowest = 0

    def __init__(self, url):
        self.url = url
        self.wheels = 0

    def open(self, width=893, height=648, mobile=False):
        """Loads the page afresh in a viewport of the size (CSS px), and waits for its faces."""
        self._viewport(max(width, self.narrowest), height, mobile)
        self._navigate(self.url)
        # Once every face the page asked for has loaded: Firefox at times leaves document.fonts
        # "loading" for good, its faces all loaded, on a page it has loaded before.
        self.script('''return new Promise((done) => {
            document.fonts.ready.then(() => done(true));
            const loaded = () => [...document.fonts].every((face) => ['loaded', 'error'].includes(face.status));
            const check = () => loaded() ? done(true) : setTimeout(check, 20);
            check();
        })''')
        return self

    def script(self, body, *args):
        """Runs the body of a function in the page, with `arguments` as given, and returns what
        it returns (a promise is waited for); values come back as JSON-like Python values."""
        return self._run(body, list(args))

    def keys(self, *sequence):
        """Presses and releases each key of each string in turn, as Keys.ENTER or 'abc'."""
        actions = []
        for text in sequence:
            for key in text:
                actions += [{'type': 'keyDown', 'value': key}, {'type': 'keyUp', 'value': key}]
        self._perform([{'type': 'key', 'id': 'keyboard', 'actions': actions}])

    def chord(self, modifier, key):
        """The key pressed with the modifier held, as Ctrl+A or Shift+Tab."""
        self._perform([{'type': 'key', 'id': 'keyboard', 'actions': [
            {'type': 'keyDown', 'value': modifier}, {'type': 'keyDown', 'value': key},
            {'type': 'keyUp', 'value': key}, {'type': 'keyUp', 'value': modifier}]}])

    def point(self, selector, x=None):
        """The viewport point at the middle of the element's height, x CSS px from its left edge
        (its middle when None)."""
        return self.script('''
            const box = document.querySelector(arguments[0]).getBoundingClientRect();
            const x = arguments[1] === null ? box.width / 2 : arguments[1];
            return [Math.round(box.left + x), Math.round(box.top + box.height / 2)];''', selector, x)

    def click(self, selector, x=None, times=1):
        """Moves the mouse onto the element (see `point`) and clicks it, twice for a double-click."""
        left, top = self.point(selector, x)
        presses = [{'type': 'pointerDown', 'button': 0}, {'type': 'pointerUp', 'button': 0}] * times
        self._perform([{'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
                        'actions': [{'type': 'pointerMove', 'x': left, 'y': top, 'origin': 'viewport'}] + presses}])

    def wheel(self, selector, delta_y):
        """Turns the mouse wheel over the element's middle by delta_y CSS px."""
        left, top = self.point(selector)
        # A wheel of its own for each turn: WebKitWebDriver sends a wheel's later turns as their
        # difference from the one before.
        self.wheels += 1
        self._perform([{'type': 'wheel', 'id': 'wheel%d' % self.wheels, 'actions': [
            {'type': 'scroll', 'x': left, 'y': top, 'deltaX': 0, 'deltaY': delta_y, 'origin': 'viewport'}]}])

    def console_errors(self):
        """The errors the console logged since the page was opened, or None where the engine's
        driver does not tell them."""
        return None


class Chromium(Page):
    engine = 'chromium'

    def __init__(self, url, language, fonts=None):
        super().__init__(url)
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ('--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                         '--disable-component-update', '--disable-sync', '--hide-scrollbars',
                         '--force-renderer-accessibility', '--proxy-server=http://127.0.0.1:%d' % NO_PROXY_PORT,
                         '--user-data-dir=' + tempfile.mkdtemp(prefix='beam-web-'),
                         '--lang=' + language, '--accept-lang=' + language):
            options.add_argument(argument)
        # Chromium's sandbox refuses to start as root.
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        if fonts:
            options.add_experimental_option('prefs', {'webkit': {'webprefs': {
                'default_font_size': fonts[0], 'minimum_font_size': fonts[1]}}})
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=ChromeService('/usr/bin/chromedriver'), options=options)

    def cdp(self, method, params=None):
        """A DevTools command: what only Chromium can show, such as its accessibility tree."""
        return self.driver.execute_cdp_cmd(method, params or {})

    def _viewport(self, width, height, mobile):
        self.cdp('Emulation.setDeviceMetricsOverride',
                 {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': mobile})

    def _navigate(self, url):
        self.driver.get(url)
        self.driver.get_log('browser')  # what the last page logged goes

    def _run(self, body, args):
        return self.driver.execute_script(body, *args)

    def _perform(self, sources):
        self.driver.execute(Command.W3C_ACTIONS, {'actions': sources})

    def screenshot(self):
        return self.driver.get_screenshot_as_png()

    def console_errors(self):
        return [entry['message'] for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']

    def quit(self):
        self.driver.quit()


class MiniBrowserOptions(WebKitOptions):
    @property
    def default_capabilities(self):
        # Selenium's defaults for WebKitGTK name a "platform", which is no W3C capability.
        return {'browserName': 'MiniBrowser'}


class WebKit(Page):
    """MiniBrowser takes its language from the process's locale, so each language has a
    browser started in that locale; the locales are compiled into a folder of their own."""
    engine = 'webkit'
    narrowest = 447  # the width below which MiniBrowser's toolbar keeps its window

    def __init__(self, url, language, display, locales):
        super().__init__(url)
        options = MiniBrowserOptions()
        options.binary_location = MINIBROWSER
        for argument in ('--automation', '--proxy=http://127.0.0.1:%d' % NO_PROXY_PORT, '--ignore-host=127.0.0.1'):
            options.add_argument(argument)
        environment = dict(os.environ, DISPLAY=display, LANG=locales.locale(language), LOCPATH=locales.folder)
        environment.pop('LANGUAGE', None)
        environment.pop('LC_ALL', None)
        self.service = WebKitService('/usr/bin/WebKitWebDriver', env=environment)
        self.service.start()
        self.driver = WebDriver(command_executor=self.service.service_url, options=options)
        self._chrome = None

    def _viewport(self, width, height, mobile):
        if self._chrome is None:
            # The window's toolbar and edges, outside the viewport.
            self._chrome = self.driver.execute_script('return [outerWidth - innerWidth, outerHeight - innerHeight]')
        self.driver.set_window_rect(width=width + self._chrome[0], height=height + self._chrome[1])

    def _navigate(self, url):
        self.driver.get(url)

    def _run(self, body, args):
        return self.driver.execute_script(body, *args)

    def _perform(self, sources):
        self.driver.execute(Command.W3C_ACTIONS, {'actions': sources})

    def screenshot(self):
        return self.driver.get_screenshot_as_png()

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self.service.stop()


class Firefox(Page):
    """Firefox started with a profile of its own and spoken to over WebDriver BiDi."""
    engine = 'firefox'

    def __init__(self, url, language, fonts=None):
        super().__init__(url)
        self.profile = tempfile.mkdtemp(prefix='beam-web-firefox-')
        preferences = {
            'intl.accept_languages': language,
            'network.proxy.type': 1,
            'network.proxy.http': '127.0.0.1',
            'network.proxy.http_port': NO_PROXY_PORT,
            'network.proxy.share_proxy_settings': True,
            'network.proxy.allow_hijacking_localhost': False,
            'network.captive-portal-service.enabled': False,
            'network.connectivity-service.enabled': False,
            'browser.safebrowsing.malware.enabled': False,
            'browser.safebrowsing.phishing.enabled': False,
            'app.update.disabledForTesting': True,
            'datareporting.policy.dataSubmissionEnabled': False,
            'toolkit.telemetry.enabled': False,
        }
        if fonts:
            # By language group: the page's English, and its Persian (the Arabic script's group).
            for group in ('x-western', 'ar', 'x-unicode'):
                preferences['font.size.variable.' + group] = fonts[0]
                preferences['font.minimum-size.' + group] = fonts[1]
        with open(os.path.join(self.profile, 'user.js'), 'w', encoding='utf-8') as user:
            for name, value in preferences.items():
                user.write('user_pref(%s, %s);\n' % (json.dumps(name), json.dumps(value)))
        self.log = open(os.path.join(self.profile, 'firefox.log'), 'w+b')
        self.process = subprocess.Popen(
            ['firefox-esr', '--headless', '--no-remote', '--profile', self.profile, '--remote-debugging-port', '0',
             'about:blank'], stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        self.socket = websocket.create_connection(self._bidi_address() + '/session', suppress_origin=True,
                                                  timeout=STARTUP_SECONDS)
        self.commands = 0
        self.entries = []
        self.command('session.new', capabilities={})
        # The tab Firefox starts with never has the focus; a new one, activated, does.
        self.context = self.command('browsingContext.create', type='tab')['context']
        self.command('browsingContext.activate', context=self.context)
        self.command('session.subscribe', events=['log.entryAdded'])

    def _bidi_address(self):
        # Firefox names the port it chose for port 0 on its standard error.
        deadline = time.monotonic() + STARTUP_SECONDS
        while time.monotonic() < deadline:
            self.log.seek(0)
            for line in self.log.read().decode(errors='replace').splitlines():
                if 'WebDriver BiDi listening on ' in line:
                    return line.split('listening on ')[1].strip()
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError('Firefox did not start WebDriver BiDi: ' + open(self.log.name).read())

    def command(self, method, **params):
        """Sends one BiDi command and returns its result, keeping the log entries that arrive
        meanwhile."""
        self.commands += 1
        self.socket.send(json.dumps({'id': self.commands, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == self.commands:
                if message['type'] == 'error':
                    raise RuntimeError('%s: %s: %s' % (method, message['error'], message.get('message')))
                return message['result']
            if message.get('method') == 'log.entryAdded':
                self.entries.append(message['params'])

    def _viewport(self, width, height, mobile):
        self.command('browsingContext.setViewport', context=self.context,
                     viewport={'width': width, 'height': height}, devicePixelRatio=1)

    def _navigate(self, url):
        self.command('browsingContext.navigate', context=self.context, url=url, wait='complete')
        self.entries = []

    def _run(self, body, args):
        answer = self.command('script.callFunction', functionDeclaration='function () {\n%s\n}' % body,
                              target={'context': self.context}, arguments=[to_bidi(a) for a in args],
                              awaitPromise=True)
        if answer['type'] == 'exception':
            raise ScriptError(answer['exceptionDetails']['text'])
        return from_bidi(answer['result'])

    def _perform(self, sources):
        self.command('input.performActions', context=self.context, actions=sources)

    def screenshot(self):
        return base64.b64decode(self.command('browsingContext.captureScreenshot', context=self.context)['data'])

    def console_errors(self):
        self.script('return 0')  # a round trip, so that every entry logged so far has arrived
        return [entry.get('text') for entry in self.entries if entry.get('level') == 'error']

    def quit(self):
        try:
            self.command('browser.close')
        except (RuntimeError, websocket.WebSocketException, OSError):
            pass
        self.socket.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def to_bidi(value):
    """A Python value as a BiDi LocalValue."""
    if value is None:
        return {'type': 'null'}
    if isinstance(value, bool):
        return {'type': 'boolean', 'value': value}
    if isinstance(value, (int, float)):
        return {'type': 'number', 'value': value}
    if isinstance(value, str):
        return {'type': 'string', 'value': value}
    if isinstance(value, (list, tuple)):
        return {'type': 'array', 'value': [to_bidi(v) for v in value]}
    if isinstance(value, dict):
        return {'type': 'object', 'value': [[str(k), to_bidi(v)] for k, v in value.items()]}
    raise TypeError('no BiDi value for %r' % (value,))


def from_bidi(remote):
    """A BiDi RemoteValue as the Python value the classic protocol would give."""
    kind, value = remote['type'], remote.get('value')
    if kind in ('undefined', 'null'):
        return None
    if kind == 'number':
        return {'NaN': float('nan'), '-0': -0.0, 'Infinity': float('inf'), '-Infinity': float('-inf')}.get(value, value)
    if kind in ('string', 'boolean'):
        return value
    if kind in ('array', 'set'):
        return [from_bidi(v) for v in value]
    if kind in ('object', 'map'):
        return {k if isinstance(k, str) else from_bidi(k): from_bidi(v) for k, v in value}
    raise TypeError('a script returned a %s, which a test reads through its properties' % kind)


class VirtualScreen:
    """An X server of its own for the engines that draw on one, on a display number it picks."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '1600x1200x24',
                                         '-nolisten', 'tcp'], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.display = ':' + numbers.readline().strip()
        if self.display == ':':
            raise RuntimeError('Xvfb did not start')

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Locales:
    """The C library's locales that WebKit's languages need, compiled once into a folder."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix='beam-web-locales-')

    def locale(self, language):
        # A tag the C library does not know stands for the C locale itself, as 'C'.
        if '-' not in language:
            return language + '.UTF-8'
        name = language.replace('-', '_')
        compiled = os.path.join(self.folder, name + '.UTF-8')
        if not os.path.isdir(compiled):
            # localedef's warnings make its status 1; the compiled folder is what counts.
            subprocess.run(['localedef', '-i', name, '-f', 'UTF-8', compiled],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if not os.path.isdir(compiled):
                raise RuntimeError('localedef could not compile ' + name)
        return name + '.UTF-8'

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)
