"""Printed, the page is one A4 calculation sheet, black on white: the inputs with their units,
the support condition, the five results beside their limits, the sketch, and the address that
opens the same design again. Printed to PDF as Chromium prints it (DevTools) and as Firefox does
(WebDriver BiDi); WebKit's driver cannot print."""
import base64
import re
import subprocess

import numpy
import pytest
from PIL import Image

from page_keys import pick_row, press_design, type_into

# The marks that pdftotext puts around runs of each direction.
BIDI_MARKS = re.compile('[\u200e\u200f\u202a-\u202e\u2066-\u2069]')


def print_to_pdf(page):
    """The page printed on A4 with the browser's defaults (no backgrounds), as PDF."""
    if page.engine == 'chromium':
        return base64.b64decode(page.cdp('Page.printToPDF', {'paperWidth': 8.27, 'paperHeight': 11.69})['data'])
    return base64.b64decode(page.command('browsingContext.print', context=page.context,
                                         page={'width': 21.0, 'height': 29.7})['data'])


@pytest.fixture
def printed(page, tmp_path):
    """The page after a design (span 4, simple supports), printed."""
    type_into(page, 'Text5', '4')
    pick_row(page, 0)
    press_design(page)
    pdf = tmp_path / 'sheet.pdf'
    pdf.write_bytes(print_to_pdf(page))
    return page, pdf


pytestmark = pytest.mark.engines('chromium', 'firefox')


def test_one_a4_page(printed):
    _, pdf = printed
    info = subprocess.run(['pdfinfo', str(pdf)], capture_output=True, text=True, check=True).stdout
    assert re.search(r'^Pages:\s+1$', info, re.M)
    width, height = map(float, re.search(r'^Page size:\s+([\d.]+) x ([\d.]+) pts', info, re.M).groups())
    assert abs(width - 595.3) < 1.5 and abs(height - 841.9) < 1.5, 'A4: 210 by 297 mm'


def test_reads_as_a_calculation_sheet(printed):
    page, pdf = printed
    text = BIDI_MARKS.sub('', subprocess.run(['pdftotext', '-layout', str(pdf), '-'], capture_output=True,
                                             text=True, check=True).stdout)
    lines = [line for line in text.splitlines() if line.strip()]
    # Each input, its unit and its value on one line.
    for unit, typed in [('DL (kg/m', '650'), ('LL (kg/m', '200'), ('DL (kg/m', '20'), ('I (cm4', '3000'),
                        ('L (m', '4')]:
        assert any(unit in line and re.search(r'\b%s\b' % typed, line) for line in lines), (unit, typed)
    # Firefox's PDF gives its shaped Persian glyphs no text to read back.
    if page.engine == 'chromium':
        assert any('تکيه گاه ساده' in line for line in lines), 'the support condition picked'
        assert not any('تير کنسول' in line for line in lines), 'only the row picked'
        assert any('ساده' in line and 'تکيه' not in line for line in lines), "the sketch's labels"
    # Simple supports, span 4 (worked by hand): each result on the line of its limit.
    for result, limit in [('0.46 cm', '1.67 cm'), ('0.11 cm', '1.11 cm')]:
        assert any(result in line and limit in line for line in lines), (result, limit)
    assert any('2.5 cm' in line for line in lines)
    address = page.script('return location.href')
    assert address.endswith('#Text1=650&Text2=200&Text3=20&Text4=3000&Text5=4&List1=0')
    assert address in re.sub(r'\s', '', text)
    assert 'Design' not in re.sub(r'Please\s+Enter\s+Design\s+Data', '', text), 'no button on paper'


def test_black_on_white(printed, tmp_path):
    _, pdf = printed
    subprocess.run(['pdftoppm', '-r', '50', '-png', '-singlefile', str(pdf), str(tmp_path / 'sheet')], check=True)
    pixels = numpy.asarray(Image.open(tmp_path / 'sheet.png').convert('RGB'), dtype=int)
    # Only greys: black ink, white paper and the smoothed edges between them.
    colour = pixels.max(axis=2) - pixels.min(axis=2)
    assert colour.max() <= 8, f'{(colour > 8).sum()} coloured pixels'
    assert (pixels.min(axis=2) > 245).mean() > 0.8, 'mostly white paper'
