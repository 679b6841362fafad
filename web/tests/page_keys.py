"""What a user does on the page, through the keyboard as far as a user would, and what the page
then holds; in any engine (a `Page` of engines.py)."""
import time

from selenium.webdriver.common.keys import Keys

DEFAULTS = {'Text1': '650', 'Text2': '200', 'Text3': '20', 'Text4': '3000', 'Text5': '5'}
OUTPUTS = ('Text6', 'Text7', 'Text8', 'Text9', 'Text10')
# The keys that reach each support row from the untouched list.
ROW_KEYS = {0: [Keys.HOME], 1: [Keys.HOME, Keys.DOWN], 2: [Keys.END]}


def wait_for(page, condition, seconds=10):
    """Waits until the script's condition holds in the page (a script's body that returns it)."""
    until = time.monotonic() + seconds
    while not page.script(condition):
        assert time.monotonic() < until, 'not within %s s: %s' % (seconds, condition)
        time.sleep(0.01)


def focused(page):
    return page.script('return document.activeElement.id')


def value(page, box):
    return page.script('return document.getElementById(arguments[0]).value', box)


def values(page, boxes=OUTPUTS):
    return page.script('return Object.fromEntries(arguments[0].map((id) => [id, document.getElementById(id).value]))',
                       list(boxes))


def attribute(page, element, name):
    return page.script('return document.getElementById(arguments[0]).getAttribute(arguments[1])', element, name)


def texts(page, selector):
    """The text of each element the selector finds, as the DOM holds it."""
    return page.script('return Array.from(document.querySelectorAll(arguments[0]), (e) => e.textContent)', selector)


def type_into(page, box, text):
    """Clicks into the box, selects what it holds and types text over it (nothing: deletes it)."""
    page.click('#' + box)
    page.chord(Keys.CONTROL, 'a')
    page.keys(text if text else Keys.BACKSPACE)


def pick_row(page, row):
    """Moves to the list by the keyboard's way into it and picks the row with the arrow keys."""
    page.script("document.getElementById('List1').focus()")
    page.keys(*ROW_KEYS[row])


def press_design(page, key=Keys.ENTER):
    """The key on the focused button, then waits until the page has answered: the results told
    through the live region, or the error report shown."""
    page.script("for (const words of document.getElementById('Announcement').querySelectorAll('span')) "
                "words.textContent = ''")
    page.script("document.getElementById('Command1').focus()")
    page.keys(key)
    wait_for(page, "return document.getElementById('Announcement').textContent.trim() || "
                   "document.getElementById('ErrorReport').open")


def announcement(page):
    return page.script("return document.getElementById('Announcement').textContent.trim()")


def error_shown(page):
    return page.script("return document.getElementById('ErrorReport').open")


def selected_text(page):
    return page.script('const e = document.activeElement; return e.value.substring(e.selectionStart, e.selectionEnd)')
