"""A design is kept in the page's address, in place, for a colleague to open: the link restores
the boxes and the row and shows the same results, in the numbers of the colleague's language.
A crafted link is data: its texts go into the boxes as text, cut to what a box holds, and
nothing else comes of it."""
import pytest

from page_keys import DEFAULTS, OUTPUTS, error_shown, pick_row, press_design, texts, type_into, value, values, wait_for
from site_hosts import open_at


def open_link(browser, fragment, answered=True):
    """Opens the page at the address with the fragment and waits for its answer, or, where none
    is to come, long enough after the page has loaded that one would have."""
    page = open_at(browser, browser.url + '#' + fragment)
    if answered:
        wait_for(page, "return document.getElementById('Text10').value !== '' || "
                       "document.getElementById('ErrorReport').open")
    else:
        page.script('return new Promise((done) => setTimeout(done, 500))')
    return page


def fragment(page):
    return page.script('return location.hash')


def rows_picked(page):
    return page.script("return Array.from(document.querySelectorAll('#List1 [role=option]'), "
                       "(row) => row.getAttribute('aria-selected') === 'true')")


def test_design_keeps_the_inputs_and_row_in_the_address_in_place(page):
    entries = page.script('return history.length')
    type_into(page, 'Text5', '4')
    pick_row(page, 2)
    press_design(page)
    press_design(page)
    assert fragment(page) == '#Text1=650&Text2=200&Text3=20&Text4=3000&Text5=4&List1=2'
    assert page.script('return history.length') == entries
    type_into(page, 'Text2', 'abc')
    press_design(page)  # a design that fails leaves the last one in the address
    assert fragment(page) == '#Text1=650&Text2=200&Text3=20&Text4=3000&Text5=4&List1=2'


def test_the_link_opens_on_the_same_design(browsers):
    page = open_link(browsers('en-US'), 'Text1=650&Text2=200&Text3=20&Text4=3000&Text5=4&List1=2')
    assert values(page, DEFAULTS) == {**DEFAULTS, 'Text5': '4'}
    # Cantilever, span 4, worked by hand.
    assert values(page) == {'Text6': '4.42 cm', 'Text7': '1.67 cm', 'Text8': '1.11 cm', 'Text9': '1.02 cm',
                            'Text10': ' 2.5  cm'}
    assert rows_picked(page) == [False, False, True]


# A span of 2.5 m typed in German is kept as "2.5" and read in each language as its own.
@pytest.mark.parametrize('language, span, total', [
    pytest.param('en-US', '2.5', '0.07 cm', id='en-US'),
    pytest.param('de-DE', '2,5', '0,07 cm', id='de-DE'),
    pytest.param('fa-IR', '2٫5', '۰٫۰۷ cm', id='fa-IR'),
])
def test_a_link_from_german_reads_the_same_in_each_language(browsers, language, span, total):
    german = browsers('de-DE').open()
    type_into(german, 'Text5', '2,5')
    pick_row(german, 0)
    press_design(german)
    assert fragment(german) == '#Text1=650&Text2=200&Text3=20&Text4=3000&Text5=2.5&List1=0'
    page = open_link(browsers(language), fragment(german)[1:])
    assert (value(page, 'Text5'), value(page, 'Text6')) == (span, total)


MARKUP = '<img src=x onerror="window.ran=1"><script>window.ran=1</script>'
# The link's fragment; what the boxes hold after it (the rest: the defaults); the row picked;
# and what the design the link asks for answers: the results, an error, or nothing (no design).
CRAFTED = [
    pytest.param('Text1=' + MARKUP.replace('&', '%26'), {'Text1': MARKUP}, None, 'Type mismatch', id='markup'),
    pytest.param('Text2=javascript:window.ran=1', {'Text2': 'javascript:window.ran=1'}, None, 'Type mismatch',
                 id='script URL'),
    pytest.param('Text3=' + '9' * 100_000, {'Text3': '9' * 32767}, None, 'Overflow', id='huge: cut as a box holds'),
    pytest.param('Text1=%E0%A4%A&Text2=%&Text3=%zz', {'Text1': '\ufffd%A', 'Text2': '%', 'Text3': '%zz'}, None,
                 'Type mismatch', id='broken percent-encoding'),
    pytest.param('Text1=%00%01&List1=0', {'Text1': '\x00\x01'}, 0, 'Type mismatch', id='control characters'),
    pytest.param('List1=3', {}, None, None, id='a row past the last'),
    pytest.param('List1=-1', {}, None, None, id='a negative row'),
    pytest.param('List1=1e0', {}, None, None, id='a row as an exponent'),
    pytest.param('List1=01', {}, None, None, id='a row with a leading zero'),
    pytest.param('List1=1&List1=2', {}, 1, 'results', id='a row twice: the first'),
    pytest.param('Text9=1&nothing', {}, None, None, id='nothing of ours'),
]


@pytest.mark.parametrize('link, boxes, row, answer', CRAFTED)
def test_a_crafted_link_is_only_text(browsers, link, boxes, row, answer):
    page = open_link(browsers('en-US'), link, answered=answer is not None)
    assert values(page, DEFAULTS) == {**DEFAULTS, **boxes}
    assert rows_picked(page) == [i == row for i in range(3)]
    if answer == 'results':
        assert value(page, 'Text6') == '0.22 cm'  # both ends fixed, the defaults
    elif answer:
        assert error_shown(page) and answer in texts(page, '#ErrorReport-heading')[0]
    else:
        assert not error_shown(page) and values(page) == {box: '' for box in OUTPUTS}
    assert page.script('return window.ran') is None
    assert page.script("return document.querySelectorAll('img, #Form_def script').length") == 0
    assert page.console_errors() in ([], None)
