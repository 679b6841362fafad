"""The page's looks: at the design's width the window's own picture, glyph edges aside; on a
phone one column in reading order, readable and touchable, with no sideways scrolling."""
import io
import os

import numpy
import pytest
from PIL import Image

from page_keys import pick_row, press_design, value

WINDOW_PNG = os.path.join(os.path.dirname(__file__), '../../docs/window.png')
CONTROLS = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'List1', 'Command1',
            'Text6', 'Text7', 'Text9', 'Text8', 'Text10']


def screenshot(page):
    return numpy.asarray(Image.open(io.BytesIO(page.screenshot())).convert('RGB'), dtype=int)


def text_areas(page):
    """The boxes of every element that draws text, each with a pixel's margin for its glyphs'
    smoothed edges, and a focus ring's width around the focused control."""
    return page.script('''
        const areas = [];
        const grow = (r, by) => [r.left - by, r.top - by, r.right + by, r.bottom + by];
        for (const e of document.querySelectorAll('.caption, .box, .row-text, button, #BeamSketch text'))
            areas.push(grow(e.getBoundingClientRect(), 1));
        areas.push(grow(document.activeElement.getBoundingClientRect(), 5));
        return areas;''')


def test_desktop_width_is_the_window(page):
    # As the README's picture was made: simple supports picked, Design pressed, Text1 focused.
    pick_row(page, 0)
    press_design(page)
    page.script("const t = document.getElementById('Text1'); t.focus(); t.select()")
    shot = screenshot(page)
    window = numpy.asarray(Image.open(WINDOW_PNG).convert('RGB'), dtype=int)
    assert shot.shape == window.shape
    differs = numpy.abs(shot - window).max(axis=2) > 48
    outside_text = differs.copy()
    for left, top, right, bottom in text_areas(page):
        outside_text[max(0, int(top)):int(bottom) + 1, max(0, int(left)):int(right) + 1] = False
    # Apart from text, only the steps of the sketch's slanted strokes and the boxes' rounded
    # corners, the circles and the scroll arrows may fall on other pixels: some tens of the
    # picture's 578,664.
    assert outside_text.sum() < 200, f'{outside_text.sum()} pixels differ outside text'
    # Text itself is in its place: no more than its smoothed edges differ, and in WebKit, which
    # spaces a caption's glyphs a little otherwise, a pixel or two of its width.
    share = 0.04 if page.engine == 'webkit' else 0.02
    assert differs.sum() < share * differs.size, f'{differs.sum()} pixels differ'


@pytest.mark.parametrize('width, height', [(390, 844), (360, 740)])
def test_phone_is_one_readable_column(browsers, width, height):
    page = browsers('en-US').open(width, height, mobile=True)
    layout = page.script('''
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        const sizes = [];
        const walker = document.createTreeWalker(document.getElementById('Form_def'), NodeFilter.SHOW_TEXT);
        while (walker.nextNode())
            if (walker.currentNode.textContent.trim())
                sizes.push(parseFloat(getComputedStyle(walker.currentNode.parentElement).fontSize));
        for (const input of document.querySelectorAll('input'))
            sizes.push(parseFloat(getComputedStyle(input).fontSize));
        return {
            scrollWidth: document.documentElement.scrollWidth, viewport: innerWidth,
            smallest: Math.min(...sizes),
            heights: arguments[0].map((id) => box(id).height),
            order: ['Image2', 'Image3', 'Command1', 'Image4', 'Image5', 'BeamSketch'].map((id) => box(id).top),
            right: Math.max(...Array.from(document.querySelectorAll('#Form_def *'), (e) => e.getBoundingClientRect().right)),
        };''', CONTROLS)
    assert layout['scrollWidth'] <= layout['viewport'], 'no sideways scrolling'
    assert layout['right'] <= layout['viewport']
    assert layout['smallest'] >= 12
    assert min(layout['heights']) >= 44, dict(zip(CONTROLS, layout['heights']))
    assert layout['order'] == sorted(layout['order']), 'inputs, support, Design, results, limits, sketch'


def test_phone_still_designs(browsers):
    page = browsers('en-US').open(390, 844, mobile=True)
    pick_row(page, 2)
    press_design(page)
    assert value(page, 'Text6') == '10.79 cm'


@pytest.mark.parametrize('width, design', [(893, True), (892, False), (1280, True)])
def test_the_design_from_893_css_px(browsers, width, design):
    page = browsers('en-US').open(width, 800)
    place = page.script('''
        const form = document.getElementById('Form_def').getBoundingClientRect();
        const box = document.getElementById('Text1').getBoundingClientRect();
        return [form.width, box.left - form.left, box.top - form.top, box.width, box.height];''')
    if design:
        # Text1 at 6840, 1080 twips, 975 by 495, in the 13395-twip-wide client area.
        assert place == [893, 456, 72, 65, 33]
    else:
        assert place[0] < 893 and place[4] >= 44
