"""What a screen reader is given. Every box, the list and the button are real controls named by
their caption's shown text, as the window names them, and described in English; the results are
told through a polite live region; the error report is a modal alert dialog. The whole tree with
its descriptions and states is Chromium's alone to show (through the DevTools protocol); what
the markup says is checked in every engine."""
import pytest
from selenium.webdriver.common.keys import Keys

from page_keys import attribute, pick_row, press_design, texts, type_into

# Only Chromium's DevTools give the accessibility tree itself.
chromium_tree = pytest.mark.engines('chromium')

RESULTS_HEADING = 'خيز ايجاد شده در تير در اثر بارهاي وارده'
PERMITTED_HEADING = 'خيز مجاز طبق آيين نامه'

# The captions' shown text, spaces collapsed; a result box's caption repeats in the other frame,
# so its frame's heading follows it.
CONTROLS = [
    ('Text1', 'textbox', 'بارمرده وارده بر تير DL (kg/m ) =', 'Dead load DL (kg/m)'),
    ('Text2', 'textbox', 'بارزنده وارده بر تير LL (kg/m ) =', 'Live load LL (kg/m)'),
    ('Text3', 'textbox', 'وزن تير DL (kg/m ) =', 'Beam weight (kg/m)'),
    ('Text4', 'textbox', 'ممان اينرسي مقطع تير I (cm4 ) =', 'Moment of inertia I (cm⁴)'),
    ('Text5', 'textbox', 'طول دهانه تير L (m ) =', 'Span L (m)'),
    ('List1', 'listbox', 'انتخاب شرايط تکيه گاهي تير', 'Support condition, none selected'),
    ('Command1', 'button', 'Design', 'Run the program'),
    ('Text6', 'textbox', 'بار مرده و زنده، ' + RESULTS_HEADING, 'Deflection under dead and live load (cm)'),
    ('Text7', 'textbox', 'بار مرده و زنده، ' + PERMITTED_HEADING,
     'Permitted deflection under dead and live load, span/240 (cm)'),
    ('Text9', 'textbox', 'بار زنده، ' + RESULTS_HEADING, 'Deflection under live load (cm)'),
    ('Text8', 'textbox', 'بار زنده، ' + PERMITTED_HEADING, 'Permitted deflection under live load, span/360 (cm)'),
    ('Text10', 'textbox', 'خيز مجاز باتوجه به مسايل اجرايي', 'Practical deflection limit (cm)'),
]
ROWS = [('List1-row0', 'تکيه گاه ساده', 'Simple supports'),
        ('List1-row1', 'تکيه گاه گيردار', 'Fixed supports'),
        ('List1-row2', 'تير کنسول', 'Cantilever beam')]


class Tree:
    """The page's whole accessibility tree, each node found by its element's id."""

    def __init__(self, page):
        self.page = page
        page.cdp('Accessibility.enable')
        nodes = page.cdp('Accessibility.getFullAXTree')['nodes']
        self.by_backend = {n['backendDOMNodeId']: n for n in nodes if 'backendDOMNodeId' in n}
        self.nodes = nodes
        self.root = page.cdp('DOM.getDocument', {'depth': 0})['root']['nodeId']

    def __getitem__(self, element_id):
        found = self.page.cdp('DOM.querySelector', {'nodeId': self.root, 'selector': '#' + element_id})
        backend = self.page.cdp('DOM.describeNode', {'nodeId': found['nodeId']})['node']['backendNodeId']
        return self.by_backend[backend]


def field(node, key):
    return (node.get(key) or {}).get('value')


def prop(node, name):
    for p in node.get('properties', []):
        if p['name'] == name:
            return p['value'].get('value')
    return None


@pytest.fixture
def tree(page):
    return Tree(page)


@chromium_tree
@pytest.mark.parametrize('element, role, name, description', CONTROLS, ids=[c[0] for c in CONTROLS])
def test_control_role_name_description(tree, element, role, name, description):
    node = tree[element]
    assert (field(node, 'role'), field(node, 'name'), field(node, 'description')) == (role, name, description)
    assert prop(node, 'focusable')


@chromium_tree
def test_names_are_distinct(tree):
    names = [field(tree[element], 'name') for element, *_ in CONTROLS]
    assert len(set(names)) == len(names)


@chromium_tree
def test_list_rows_are_options_in_persian(tree, page):
    for element, name, description in ROWS:
        node = tree[element]
        assert (field(node, 'role'), field(node, 'name'), field(node, 'description')) == ('option', name, description)
        assert attribute(page, element, 'lang') == 'fa'


@chromium_tree
def test_picked_row_is_selected_to_readers(page):
    pick_row(page, 1)
    tree = Tree(page)
    assert [prop(tree[row], 'selected') for row, *_ in ROWS] == [False, True, False]
    assert field(tree['List1'], 'description') == 'Support condition'
    assert attribute(page, 'List1', 'aria-activedescendant') == 'List1-row1'


def test_persian_caption_runs_are_marked(page):
    assert set(texts(page, '.caption [lang=fa][dir=rtl]')) >= {'بارمرده وارده بر تير', 'محاسبه خيز تير'}


@chromium_tree
def test_results_told_once_through_a_polite_live_region(page):
    pick_row(page, 0)
    press_design(page)
    tree = Tree(page)
    region = tree['Announcement']
    assert field(region, 'role') == 'status'
    assert prop(region, 'live') == 'polite'
    assert prop(region, 'atomic')
    persian, english = texts(page, '#Announcement span')
    assert page.script("return document.querySelector('#Announcement span').lang") == 'fa'
    assert persian == 'خيز 1.12 cm، بار زنده 0.26 cm؛ مجاز 2.08 cm و 1.39 cm؛ اجرايي 2.5 cm'
    assert english == (
        'Deflection 1.12 cm, live load 0.26 cm; permitted 2.08 cm and 1.39 cm; practical 2.5 cm')


def test_no_row_tells_the_practical_limit_alone(page):
    press_design(page)
    assert texts(page, '#Announcement span')[1] == 'Choose a support condition; practical limit 2.5 cm'


@chromium_tree
def test_error_report_is_a_modal_alert_dialog(page):
    type_into(page, 'Text2', 'abc')
    press_design(page)
    tree = Tree(page)
    report = tree['ErrorReport']
    assert field(report, 'role') == 'alertdialog'
    assert prop(report, 'modal')
    assert 'Type mismatch' in field(report, 'name')
    assert 'The live load LL (kg/m) is not a number.' in field(report, 'description')
    assert field(tree['ErrorReport-ok'], 'role') == 'button'
    page.keys(Keys.ENTER)


@chromium_tree
def test_sketch_is_one_image(tree):
    node = tree['BeamSketch']
    assert field(node, 'role') == 'image'
    assert field(node, 'name') == 'Sketch of the support conditions: simple supports, both ends fixed, cantilever'


def test_persian_results_told_in_both_scripts(browsers):
    page = browsers('fa-IR').open()
    pick_row(page, 0)
    press_design(page)
    persian, english = texts(page, '#Announcement span')
    assert persian == 'خيز ۱٫۱۲ cm، بار زنده ۰٫۲۶ cm؛ مجاز ۲٫۰۸ cm و ۱٫۳۹ cm؛ اجرايي 2.5 cm'
    assert english == 'Deflection 1.12 cm, live load 0.26 cm; permitted 2.08 cm and 1.39 cm; practical 2.5 cm'
