"""What a user does on the page, through the keyboard as far as a user would."""
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

DEFAULTS = {'Text1': '650', 'Text2': '200', 'Text3': '20', 'Text4': '3000', 'Text5': '5'}
OUTPUTS = ('Text6', 'Text7', 'Text8', 'Text9', 'Text10')
# The keys that reach each support row from the untouched list.
ROW_KEYS = {0: [Keys.HOME], 1: [Keys.HOME, Keys.DOWN], 2: [Keys.END]}


def keys(driver, *sequence):
    ActionChains(driver).send_keys(*sequence).perform()


def chord(driver, modifier, key):
    """The key pressed with the modifier held, as Ctrl+A or Shift+Tab."""
    ActionChains(driver).key_down(modifier).send_keys(key).key_up(modifier).perform()


def focused(driver):
    return driver.execute_script('return document.activeElement.id')


def value(driver, box):
    return driver.find_element(By.ID, box).get_property('value')


def values(driver, boxes=OUTPUTS):
    return {box: value(driver, box) for box in boxes}


def type_into(driver, box, text):
    """Clicks into the box, selects what it holds and types text over it (nothing: deletes it)."""
    driver.find_element(By.ID, box).click()
    chord(driver, Keys.CONTROL, 'a')
    keys(driver, text if text else Keys.BACKSPACE)


def pick_row(driver, row):
    """Moves to the list by the keyboard's way into it and picks the row with the arrow keys."""
    driver.execute_script("document.getElementById('List1').focus()")
    keys(driver, *ROW_KEYS[row])


def press_design(driver):
    """Enter on the focused button, then waits until the page has answered: the results told
    through the live region, or the error report shown."""
    driver.execute_script("for (const words of document.getElementById('Announcement').querySelectorAll('span')) words.textContent = ''")
    driver.execute_script("document.getElementById('Command1').focus()")
    keys(driver, Keys.ENTER)
    WebDriverWait(driver, 10).until(lambda d: announcement(d) or error_shown(d))


def announcement(driver):
    return driver.execute_script("return document.getElementById('Announcement').textContent.trim()")


def error_shown(driver):
    return driver.execute_script("return document.getElementById('ErrorReport').open")


def selected_text(driver):
    return driver.execute_script(
        'const e = document.activeElement; return e.value.substring(e.selectionStart, e.selectionEnd)')
