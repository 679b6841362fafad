"""The page computes what the window computes, behaves as the window does under the keyboard,
the mouse wheel and a screen reader, keeps its design at desktop widths and reflows on a phone.
Expected results are the hand-worked design cases."""
import pytest
from selenium.webdriver.common.keys import Keys

from page_keys import (DEFAULTS, OUTPUTS, attribute, error_shown, focused, pick_row, press_design,
                       selected_text, texts, type_into, value, values, wait_for)

LIMIT = ' 2.5  cm'
UNTOUCHED = {box: '' for box in OUTPUTS}


def outputs(text6='', text7='', text9='', text8='', text10=LIMIT):
    return {'Text6': text6, 'Text7': text7, 'Text8': text8, 'Text9': text9, 'Text10': text10}


# Default loads 650/200/20 kg/m and inertia 3000 cm⁴; worked by hand.
DESIGNS = [
    pytest.param({}, 0, outputs('1.12 cm', '2.08 cm', '0.26 cm', '1.39 cm'), id='simple, span 5'),
    pytest.param({}, 1, outputs('0.22 cm', '2.08 cm', '0.05 cm', '1.39 cm'), id='fixed, span 5'),
    pytest.param({'Text5': '4'}, 2, outputs('4.42 cm', '1.67 cm', '1.02 cm', '1.11 cm'), id='cantilever, span 4'),
    pytest.param({}, None, outputs(), id='no row picked: the practical limit alone'),
    pytest.param({'Text4': '0'}, None, outputs(), id='inertia 0 with no row picked: no error'),
]


@pytest.mark.parametrize('typed, row, expected', DESIGNS)
def test_design(page, typed, row, expected):
    for box, text in typed.items():
        type_into(page, box, text)
    if row is not None:
        pick_row(page, row)
    press_design(page)
    assert not error_shown(page)
    assert values(page) == expected
    assert values(page, DEFAULTS) == {**DEFAULTS, **typed}


def test_design_twice_writes_the_same_texts(page):
    pick_row(page, 0)
    press_design(page)
    first = values(page)
    press_design(page)
    assert values(page) == first == outputs('1.12 cm', '2.08 cm', '0.26 cm', '1.39 cm')


def test_no_row_leaves_typed_results_alone(page):
    type_into(page, 'Text7', 'typed')
    press_design(page)
    assert value(page, 'Text7') == 'typed'
    pick_row(page, 0)
    press_design(page)
    assert value(page, 'Text7') == '2.08 cm'


# Each error: the boxes typed, the row, the kind the report names, the box at fault.
ERRORS = [
    pytest.param({'Text2': 'abc', 'Text4': ''}, 0, 'Type mismatch', 'Text2', id='letters, and a later empty box'),
    pytest.param({'Text1': ''}, None, 'Type mismatch', 'Text1', id='empty, with no row picked'),
    pytest.param({'Text5': '5m'}, 0, 'Type mismatch', 'Text5', id='a number with its unit'),
    pytest.param({'Text3': '1e39'}, 0, 'Overflow', 'Text3', id='beyond single precision'),
    pytest.param({'Text4': '0'}, 0, 'Division by zero', 'Text4', id='inertia 0'),
    pytest.param({'Text4': '0', 'Text2': '0'}, 1, 'Division by zero', 'Text4', id='inertia 0, live load 0'),
    pytest.param({'Text4': '0', 'Text5': '0'}, 2, 'Invalid operation', 'Text4', id='inertia 0, span 0'),
    pytest.param({'Text4': '0', 'Text1': '0', 'Text2': '0', 'Text3': '0'}, 0, 'Invalid operation', 'Text4',
                 id='inertia 0, no load'),
]


@pytest.mark.parametrize('typed, row, kind, box', ERRORS)
def test_error_report(page, typed, row, kind, box):
    pick_row(page, 0)
    press_design(page)
    before = values(page)
    for typed_box, text in typed.items():
        type_into(page, typed_box, text)
    if row is not None:
        pick_row(page, row)
    press_design(page)

    assert error_shown(page)
    assert attribute(page, 'ErrorReport', 'role') == 'alertdialog'
    assert page.script("return document.getElementById('ErrorReport').matches(':modal')")
    assert kind in texts(page, '#ErrorReport-heading')[0]
    persian, english = texts(page, '#ErrorReport-sentence span')
    assert page.script("return document.querySelector('#ErrorReport-sentence span').lang") == 'fa'
    assert persian and english
    assert values(page) == before, 'no box changes when a design fails'

    page.keys(Keys.ENTER)  # on the report's button
    assert not error_shown(page)
    assert focused(page) == box
    assert selected_text(page) == typed.get(box, DEFAULTS.get(box))


def test_escape_closes_the_report_back_at_the_box(page):
    type_into(page, 'Text2', 'abc')
    press_design(page)
    page.keys(Keys.ESCAPE)
    assert not error_shown(page)
    assert (focused(page), selected_text(page)) == ('Text2', 'abc')


# The browser's language gives the numbers' symbols; the practical limit keeps its point.
LOCALES = [
    pytest.param('de-DE', {}, outputs('1,12 cm', '2,08 cm', '0,26 cm', '1,39 cm'), id='de-DE writes a comma'),
    pytest.param('de-DE', {'Text5': '2,5'}, outputs('0,07 cm', '1,04 cm', '0,02 cm', '0,69 cm'), id='de-DE reads 2,5'),
    pytest.param('fa-IR', {}, outputs('۱٫۱۲ cm', '۲٫۰۸ cm', '۰٫۲۶ cm', '۱٫۳۹ cm'), id='fa-IR writes Persian digits'),
    pytest.param('fa-IR', {'Text5': '2.5'}, outputs('۰٫۰۷ cm', '۱٫۰۴ cm', '۰٫۰۲ cm', '۰٫۶۹ cm'),
                 id="fa-IR reads the keypad's point"),
    pytest.param('fa-IR', {'Text5': '۲٫۵'}, outputs('۰٫۰۷ cm', '۱٫۰۴ cm', '۰٫۰۲ cm', '۰٫۶۹ cm'),
                 id='fa-IR reads its own digits'),
    pytest.param('en-US', {'Text5': '2.5'}, outputs('0.07 cm', '1.04 cm', '0.02 cm', '0.69 cm'), id='en-US reads 2.5'),
]


@pytest.mark.parametrize('language, typed, expected', LOCALES)
def test_locale(browsers, language, typed, expected):
    page = browsers(language).open()
    for box, text in typed.items():
        type_into(page, box, text)
    pick_row(page, 0)
    press_design(page)
    assert not error_shown(page)
    assert values(page) == expected


def test_a_language_intl_refuses_is_the_pages_english(browsers):
    # WebKit started under LANG=C.UTF-8 says its language is "C"; the others are told so.
    page = browsers('C').open()
    assert page.script('return navigator.languages[0]') == 'C'
    type_into(page, 'Text5', '2.5')
    pick_row(page, 0)
    press_design(page)
    assert not error_shown(page)
    assert values(page) == outputs('0.07 cm', '1.04 cm', '0.02 cm', '0.69 cm')
    assert page.console_errors() in ([], None)


# The report says why, as the window's does: a number typed with another decimal mark than the
# browser's language writes is told that language's mark.
REASONS = [
    pytest.param('en-US', {'Text1': ' '}, 'Type mismatch', 'کادر «بارمرده وارده بر تير» خالی است.',
                 'The box for the dead load DL (kg/m) is empty.', id='an empty box'),
    pytest.param('en-US', {'Text5': '2,5'}, 'Type mismatch',
                 'مقدار «طول دهانه تير» عدد نیست: ممیز اعشار در تنظیمات شما «.» است.',
                 'The span L (m) is not a number: the decimal mark of your settings is ".".',
                 id='en-US, a comma'),
    pytest.param('de-DE', {'Text5': '2.5'}, 'Type mismatch',
                 'مقدار «طول دهانه تير» عدد نیست: ممیز اعشار در تنظیمات شما «,» است.',
                 'The span L (m) is not a number: the decimal mark of your settings is ",".',
                 id='de-DE, a point'),
    pytest.param('fa-IR', {'Text2': '6/5'}, 'Type mismatch',
                 'مقدار «بارزنده وارده بر تير» عدد نیست: ممیز اعشار در تنظیمات شما «٫» است.',
                 'The live load LL (kg/m) is not a number: the decimal mark of your settings is "٫".',
                 id='fa-IR, a slash'),
    pytest.param('en-US', {'Text4': '1e-46'}, 'Division by zero',
                 'خیز را نمی‌توان محاسبه کرد: مقدار «ممان اينرسي مقطع تير» بیش از حد کوچک است و صفر خوانده می‌شود.',
                 'The deflection cannot be computed: the moment of inertia I (cm⁴) is too small a number and reads as 0.',
                 id='inertia too small, read as 0'),
]


@pytest.mark.parametrize('language, typed, kind, persian, english', REASONS)
def test_report_says_why(browsers, language, typed, kind, persian, english):
    page = browsers(language).open()
    for box, text in typed.items():
        type_into(page, box, text)
    pick_row(page, 0)
    press_design(page)
    assert error_shown(page)
    assert kind in texts(page, '#ErrorReport-heading')[0]
    assert texts(page, '#ErrorReport-sentence span') == [persian, english]


def test_persian_report_button(browsers):
    page = browsers('fa-IR').open()
    assert texts(page, '#ErrorReport-ok') == ['تأیید']


FOCUS_ORDER = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'List1', 'Command1',
               'Text6', 'Text7', 'Text9', 'Text8', 'Text10']


def test_load_selects_text1(page):
    assert focused(page) == 'Text1'
    assert selected_text(page) == '650'
    page.keys('800')
    assert value(page, 'Text1') == '800'


def test_tab_order(page):
    seen = [focused(page)]
    for _ in FOCUS_ORDER[1:]:
        page.keys(Keys.TAB)
        seen.append(focused(page))
    assert seen == FOCUS_ORDER
    for _ in FOCUS_ORDER[1:]:
        page.chord(Keys.SHIFT, Keys.TAB)
        seen.append(focused(page))
    assert seen[len(FOCUS_ORDER) - 1:] == FOCUS_ORDER[::-1]


def test_enter_in_a_box_runs_nothing(page):
    pick_row(page, 0)
    page.click('#Text5')
    page.keys(Keys.ENTER)
    assert values(page) == UNTOUCHED


@pytest.mark.parametrize('key', [Keys.ENTER, Keys.RETURN, Keys.SPACE])
def test_keys_on_the_button_design(page, key):
    pick_row(page, 0)
    page.keys(Keys.TAB)  # from the list to the button
    assert focused(page) == 'Command1'
    page.keys(key)
    wait_for(page, "return document.getElementById('Text6').value")
    assert value(page, 'Text6') == '1.12 cm'


# Design's total deflection for each row, spans 5: simple, fixed, cantilever (worked by hand).
TOTAL_BY_ROW = {0: '1.12 cm', 1: '0.22 cm', 2: '10.79 cm'}


def wheel(page, notches, steps=1):
    """Turns the wheel over the list; a touchpad gives a notch in several small steps."""
    for _ in range(steps):
        page.wheel('#List1', 100 * notches // steps)


def click_arrow(page, which):
    page.click('#List1 .' + which)


MOVES = {
    'wheel down': lambda page: wheel(page, 1),
    'wheel up': lambda page: wheel(page, -1),
    'touchpad down': lambda page: wheel(page, 1, steps=4),
    'down arrow': lambda page: click_arrow(page, 'down'),
    'up arrow': lambda page: click_arrow(page, 'up'),
}
for name, key in [('Down', Keys.DOWN), ('Up', Keys.UP), ('Home', Keys.HOME), ('End', Keys.END),
                  ('PageDown', Keys.PAGE_DOWN), ('PageUp', Keys.PAGE_UP)]:
    MOVES[name] = lambda page, key=key: (page.script("document.getElementById('List1').focus()"), page.keys(key))

# The row picked first (None: the untouched list), the move, the row shown and used after it.
LIST_PATHS = [
    pytest.param(0, 'wheel down', 1, id='wheel down from simple'),
    pytest.param(2, 'wheel up', 1, id='wheel up from cantilever'),
    pytest.param(None, 'wheel down', 1, id='wheel on the untouched list'),
    pytest.param(0, 'touchpad down', 1, id="a touchpad's small steps make one row"),
    pytest.param(0, 'down arrow', 1, id='scroll-bar down arrow from simple'),
    pytest.param(1, 'up arrow', 0, id='scroll-bar up arrow from fixed'),
    pytest.param(0, 'Down', 1, id='Down from simple'),
    pytest.param(2, 'Up', 1, id='Up from cantilever'),
    pytest.param(1, 'Home', 0, id='Home from fixed'),
    pytest.param(0, 'End', 2, id='End from simple'),
    pytest.param(0, 'PageDown', 1, id='PageDown from simple'),
    pytest.param(2, 'PageUp', 1, id='PageUp from cantilever'),
    pytest.param(None, 'Home', 0, id='Home, untouched'),
    pytest.param(None, 'Up', 0, id='Up, untouched'),
    pytest.param(None, 'PageUp', 0, id='PageUp, untouched'),
    pytest.param(None, 'Down', 1, id='Down, untouched'),
    pytest.param(None, 'End', 2, id='End, untouched'),
]


@pytest.mark.parametrize('picked, move, row', LIST_PATHS)
def test_the_row_shown_is_the_row_used(page, picked, move, row):
    if picked is not None:
        pick_row(page, picked)
    MOVES[move](page)
    shown = page.script(
        "const list = document.getElementById('List1').getBoundingClientRect();"
        "return document.elementFromPoint(list.left + 20, list.top + list.height / 2).id")
    assert shown == f'List1-row{row}'
    assert attribute(page, shown, 'aria-selected') == 'true'
    press_design(page)
    assert value(page, 'Text6') == TOTAL_BY_ROW[row]


def test_clicking_the_row_shown_picks_it(page):
    page.click('#List1-row0')
    press_design(page)
    assert value(page, 'Text6') == '1.12 cm'


def test_a_number_is_one_word_to_a_double_click(page):
    pick_row(page, 0)
    press_design(page)
    page.click('#Text6', x=14, times=2)
    assert selected_text(page) == '1.12'


def test_a_result_too_wide_is_whole_in_its_tooltip(page):
    type_into(page, 'Text4', '0.001')  # a deflection of millions of cm
    pick_row(page, 0)
    press_design(page)
    assert page.script("const box = document.getElementById('Text6'); return box.scrollWidth > box.clientWidth")
    assert attribute(page, 'Text6', 'title') == value(page, 'Text6')
    assert page.script("return getComputedStyle(document.getElementById('Text6')).textOverflow") == 'ellipsis'
    assert attribute(page, 'Text7', 'title') == ''


def test_a_pasted_megabyte_is_a_type_mismatch(page):
    type_into(page, 'Text2', '')
    # As a paste puts it into the box.
    page.script("document.execCommand('insertText', false, arguments[0])", '12.5 kg/m ' * 100_000)
    assert len(value(page, 'Text2')) == 32767  # as long as the toolkit's boxes hold
    pick_row(page, 0)
    press_design(page)
    assert 'Type mismatch' in texts(page, '#ErrorReport-heading')[0]
    page.keys(Keys.ENTER)
    assert values(page) == UNTOUCHED
    type_into(page, 'Text2', '200')
    press_design(page)
    assert value(page, 'Text6') == '1.12 cm'


def test_a_thousand_designs_give_the_same_texts(page):
    pick_row(page, 0)
    seen = page.script('''
        const button = document.getElementById('Command1');
        const boxes = ['Text6', 'Text7', 'Text8', 'Text9', 'Text10'].map((id) => document.getElementById(id));
        const seen = new Set();
        return (async () => {
            for (let press = 0; press < 1000; ++press) {
                button.click();
                await new Promise((resolve) => setTimeout(resolve, 0));
                seen.add(boxes.map((box) => box.value).join('|'));
            }
            return [...seen];
        })();''')
    assert seen == ['1.12 cm|2.08 cm|1.39 cm|0.26 cm| 2.5  cm']
