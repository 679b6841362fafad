// The toolkit's own text interface for QLineEdit (Qt 6.4) walks a QTextBoundaryFinder until it
// meets a boundary that starts or ends a word, and the finder answers -1 once no boundary is left:
// asked for the word at the end of the text, or at a leading blank, the walk never stops and the
// program hangs. It also gives each character an attribute run of its own, empty, and a screen
// reader cuts the spoken text at the end of the last run. Here the units of the text are found by
// one walk that only moves forward and stops at the finder's -1 (words: at the end of the text),
// so every query ends, and one attribute run covers the whole text. tst_accessible_text_box asks
// the toolkit's interface too, and fails once an upgrade of Qt has mended both faults: then the
// text interface can go, but for its words, where a number is one.
#include "accessible_text_box.h"

#include "accessible_caption.h"
#include "number_words.h"
#include "user_locale.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>

namespace {

// The start offsets, in increasing order, of the units of one kind that together cover the
// text. A word runs from the start of one word to the start of the next, blanks after it
// included, as AT-SPI's word-start boundary has it; blanks before the first word are a unit of
// their own. Words start where Ctrl+Right stops, so a number is one. A single-line box holds
// one line and one paragraph.
QList<int> findUnitStarts(const QString &text, QAccessible::TextBoundaryType boundaryType)
{
    QList<int> starts;
    if (text.isEmpty())
        return starts;

    if (boundaryType == QAccessible::WordBoundary)
        return NumberWords(text, localeSymbols()).wordStarts();
    if (boundaryType != QAccessible::CharBoundary && boundaryType != QAccessible::SentenceBoundary) {
        starts.append(0);
        return starts;
    }
    QTextBoundaryFinder finder(boundaryType == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
                                                                         : QTextBoundaryFinder::Sentence,
                               text);
    for (qsizetype at = 0; at >= 0 && at < text.size(); at = finder.toNextBoundary())
        starts.append(int(at));
    return starts;
}

int clampedOffset(int offset, int length)
{
    return std::clamp(offset, 0, length);
}

} // namespace

AccessibleTextBox::AccessibleTextBox(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QLineEdit *AccessibleTextBox::box() const
{
    return static_cast<QLineEdit *>(widget());
}

QString AccessibleTextBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

void AccessibleTextBox::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleTextBox::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label)
        related += captionRelations(box());
    return related;
}

void *AccessibleTextBox::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AccessibleTextBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    if (selectionIndex != 0 || !box()->hasSelectedText()) {
        *startOffset = *endOffset = box()->cursorPosition();
        return;
    }
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int AccessibleTextBox::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection; a new one replaces it.
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    const int start = clampedOffset(startOffset, length);
    box()->setSelection(start, clampedOffset(endOffset, length) - start);
}

int AccessibleTextBox::cursorPosition() const
{
    return box()->cursorPosition();
}

void AccessibleTextBox::setCursorPosition(int position)
{
    box()->setCursorPosition(clampedOffset(position, characterCount()));
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    const QString all = box()->text();
    const int length = int(all.size());
    const int start = clampedOffset(startOffset, length);
    const int end = clampedOffset(endOffset, length);
    return start < end ? all.mid(start, end - start) : QString();
}

int AccessibleTextBox::characterCount() const
{
    return int(box()->text().size());
}

QString AccessibleTextBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const
{
    return unitText(offset, boundaryType, Step::Before, startOffset, endOffset);
}

QString AccessibleTextBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                        int *endOffset) const
{
    return unitText(offset, boundaryType, Step::At, startOffset, endOffset);
}

QString AccessibleTextBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const
{
    return unitText(offset, boundaryType, Step::After, startOffset, endOffset);
}

const QList<int> &AccessibleTextBox::unitStarts(const QString &text, QAccessible::TextBoundaryType boundaryType) const
{
    if (text != m_unitsText || boundaryType != m_unitsType) {
        m_unitsText = text;
        m_unitsType = boundaryType;
        m_units = findUnitStarts(text, boundaryType);
    }
    return m_units;
}

// The end of the text belongs to the last word, sentence and line, as the caret standing there
// does; no character stands there. Where no unit comes before or after, the answer is empty at
// the start or the end of the text; an offset outside the text gets -1.
QString AccessibleTextBox::unitText(int offset, QAccessible::TextBoundaryType boundaryType, Step step,
                                    int *startOffset, int *endOffset) const
{
    const QString all = box()->text();
    const int length = int(all.size());
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }

    const QList<int> &starts = unitStarts(all, boundaryType);
    const qsizetype count = starts.size();
    qsizetype unit = std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
    if (offset == length && boundaryType == QAccessible::CharBoundary)
        unit = count;
    if (step == Step::Before)
        --unit;
    else if (step == Step::After)
        ++unit;

    if (unit < 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    if (unit >= count) {
        *startOffset = *endOffset = length;
        return {};
    }
    *startOffset = starts[unit];
    *endOffset = unit + 1 < count ? starts[unit + 1] : length;
    return all.mid(*startOffset, *endOffset - *startOffset);
}

// One pass over the text: a rectangle asked for each character of a long paste, as a reader's
// review of a line does, then costs no more than the pass. The characters are measured one by
// one and set left to right, as a box shows a number. Where the text starts comes from the
// rectangle that input methods get, which is centred on the caret and follows the scrolling.
void AccessibleTextBox::measure() const
{
    const QString shown = box()->text();
    if (shown != m_measuredText || box()->font() != m_measuredFont || m_cellAt.size() != shown.size()) {
        m_measuredText = shown;
        m_measuredFont = box()->font();
        m_cells.clear();
        m_cellAt.clear();
        const QFontMetricsF metrics(m_measuredFont);
        QHash<QString, qreal> widths; // a number has few different characters
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown);
        qreal x = 0;
        qsizetype start = 0;
        for (qsizetype end = finder.toNextBoundary(); end > start; start = end, end = finder.toNextBoundary()) {
            const QString character = shown.mid(start, end - start);
            auto width = widths.constFind(character);
            if (width == widths.cend())
                width = widths.insert(character, metrics.horizontalAdvance(character));
            m_cellAt.insert(m_cellAt.size(), end - start, int(m_cells.size()));
            m_cells.append({int(start), x, x + *width});
            x += *width;
        }
        m_textWidth = x;
        m_caretMeasured = -1;
    }

    const int caret = box()->cursorPosition();
    if (caret != m_caretMeasured || box()->geometry() != m_boxMeasured) {
        m_caretMeasured = caret;
        m_boxMeasured = box()->geometry();
        m_caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        const qreal caretX = caret < m_cellAt.size() ? m_cells[m_cellAt[caret]].left : m_textWidth;
        m_textOrigin = m_caret.center().x() - caretX;
    }
}

QRect AccessibleTextBox::characterRect(int offset) const
{
    measure();
    if (offset < 0 || offset >= m_cellAt.size())
        return {};
    const Cell &cell = m_cells[m_cellAt[offset]];
    const QRect local =
        QRectF(m_textOrigin + cell.left, m_caret.top(), cell.right - cell.left, m_caret.height()).toRect();
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleTextBox::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = box()->mapFromGlobal(point);
    if (!box()->rect().contains(local))
        return -1;
    measure();
    const qreal x = local.x() - m_textOrigin;
    const auto after = std::upper_bound(m_cells.cbegin(), m_cells.cend(), x,
                                        [](qreal x, const Cell &cell) { return x < cell.left; });
    if (after == m_cells.cbegin() || x >= std::prev(after)->right)
        return -1;
    return std::prev(after)->start;
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex)
{
    // A line edit scrolls to show its caret and has no other way to scroll.
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

QString AccessibleTextBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    const int length = characterCount();
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;

    // The bridge splits the attributes at ':' and ';', so the family name must hold neither.
    const QFontInfo font(box()->font());
    QString family = font.family();
    family.remove(QLatin1Char(':')).remove(QLatin1Char(';'));
    const auto rgb = [](const QColor &colour) {
        return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    };
    QString run;
    if (!family.isEmpty())
        run += QStringLiteral("font-family:%1;").arg(family);
    run += QStringLiteral("font-size:%1pt;font-weight:%2;color:%3;background-color:%4;")
               .arg(font.pointSizeF())
               .arg(font.weight())
               .arg(rgb(box()->palette().color(QPalette::Text)), rgb(box()->palette().color(QPalette::Base)));
    return run;
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleTextBox::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

// Edits go through the box's own editing, as typing does: its undo history, its maximum length
// and its signals stay as they are.
void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (box()->isReadOnly())
        return;
    const int length = characterCount();
    const int start = clampedOffset(std::min(startOffset, endOffset), length);
    const int end = clampedOffset(std::max(startOffset, endOffset), length);
    if (end > start) {
        box()->setSelection(start, end - start);
    } else {
        box()->deselect();
        box()->setCursorPosition(start);
    }
    box()->insert(text);
}
