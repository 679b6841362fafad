// The baseline: the toolkit centres a box's line on the height of every face its text falls
// back to, but places the baseline by the box's own face alone, so Persian digits, drawn from
// Noto Sans Arabic with its tall line, made a result such as "۱٫۱۲ cm" rise by a third of a line
// and lose its top. A negative bottom margin of the difference grows the text area by as much,
// which brings the line back to where the box's own face centres it. The top margin is left
// alone, as the text is clipped to it.
#include "text_box.h"

#include "accessible_text_box.h"
#include "number_words.h"
#include "result_elision.h"
#include "shortcut_keys.h"
#include "untold_selection.h"
#include "user_locale.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <algorithm>

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    // A box whose caret was never placed reports, on its first focus, a caret move ahead of the
    // focus; Orca takes the move for the focus and then announces nothing.
    setCursorPosition(0);
    connect(this, &QLineEdit::textChanged, this, &TextBox::keepTextOnItsBaseline);
    keepTextOnItsBaseline();
    matchShortcutsByKeyPosition(this);
}

QAccessibleInterface *TextBox::accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TextBox"))
        if (auto *box = qobject_cast<TextBox *>(object))
            return new AccessibleTextBox(box);
    return nullptr;
}

void TextBox::keepTextOnItsBaseline()
{
    const QFontMetrics metrics(font());
    const int excess = metrics.boundingRect(text()).height() - metrics.height();
    setTextMargins(0, 0, 0, -std::max(0, excess));
}

void TextBox::setCutsTooWideText(bool cuts)
{
    if (cuts == m_cutsTooWideText)
        return;
    m_cutsTooWideText = cuts;
    if (cuts)
        connect(this, &QLineEdit::textChanged, this, &TextBox::showWholeTextInToolTip);
    else
        disconnect(this, &QLineEdit::textChanged, this, &TextBox::showWholeTextInToolTip);
    showWholeTextInToolTip();
    update();
}

ResultElision::ShownText TextBox::fittingText() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return ResultElision::fittingText(*this, panel, localeSymbols());
}

bool TextBox::showsFittingText() const
{
    // While the user edits the box, the caret and a partial selection need the whole line.
    const bool edited = hasFocus() && selectedText() != text();
    return m_cutsTooWideText && !edited;
}

QString TextBox::shownText() const
{
    return showsFittingText() ? fittingText().text : text();
}

void TextBox::showWholeTextInToolTip()
{
    setToolTip(m_cutsTooWideText && fittingText().text != text() ? text() : QString());
}

void TextBox::paintEvent(QPaintEvent *event)
{
    const ResultElision::ShownText shown = showsFittingText() ? fittingText() : ResultElision::ShownText{text(), font()};
    if (shown.text == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QPainter painter(this);
    ResultElision::draw(painter, *this, panel, shown);
}

// The zoom sizes the box after it is made; the tooltip follows what now fits.
void TextBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    if (m_cutsTooWideText)
        showWholeTextInToolTip();
}

void TextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (m_cutsTooWideText && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        showWholeTextInToolTip();
}

// The menu is the toolkit's, in its language: it reads in that language's direction (right to
// left in Persian), not in the window's fixed left-to-right design that the box inherits.
void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (!takeWordKey(event))
        QLineEdit::keyPressEvent(event);
}

// The word keys as the toolkit has them (forward is to the right in a left-to-right box), with
// a number as one word.
bool TextBox::takeWordKey(QKeyEvent *event)
{
    enum class Step { Forward, Backward };
    const auto toRight = [this] { return layoutDirection() == Qt::LeftToRight ? Step::Forward : Step::Backward; };
    const auto toLeft = [this] { return layoutDirection() == Qt::LeftToRight ? Step::Backward : Step::Forward; };
    Step step;
    bool select = false;
    bool remove = false;
    if (event == QKeySequence::MoveToNextWord || event == QKeySequence::SelectNextWord) {
        step = toRight();
        select = event == QKeySequence::SelectNextWord;
    } else if (event == QKeySequence::MoveToPreviousWord || event == QKeySequence::SelectPreviousWord) {
        step = toLeft();
        select = event == QKeySequence::SelectPreviousWord;
    } else if (event == QKeySequence::DeleteEndOfWord) {
        step = Step::Forward;
        remove = true;
    } else if (event == QKeySequence::DeleteStartOfWord
               || (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::ControlModifier)) {
        step = Step::Backward;
        remove = true;
    } else {
        return false;
    }
    if (echoMode() != QLineEdit::Normal || (remove && isReadOnly()))
        return false;

    const NumberWords words(text(), localeSymbols());
    const int caret = cursorPosition();
    const int to = step == Step::Forward ? words.nextWordStart(caret) : words.previousWordStart(caret);
    if (remove) {
        if (!hasSelectedText())
            setSelection(caret, to - caret);
        if (hasSelectedText())
            del();
    } else if (select) {
        const int anchor = !hasSelectedText() ? caret : caret == selectionStart() ? selectionEnd() : selectionStart();
        setSelection(anchor, to - anchor);
    } else {
        setCursorPosition(to);
    }
    event->accept();
    return true;
}

// The toolkit selects its word under the pointer; a number it cuts is selected whole.
void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || !hasSelectedText())
        return;
    const NumberWords words(text(), localeSymbols());
    const auto [start, end] = words.wholeNumbers(selectionStart(), selectionEnd());
    setSelection(start, end - start);
}

// Tabbed into, the toolkit selects the text as the box takes the focus, and tells a screen
// reader of the focus only after that: Orca read the selection ("200 selected"), and then the box
// with its value again. Here the box takes the focus unselected and selects its text once the
// focus has been told: at once where the window moved the focus (Form_def::focusNextPrevChild),
// else on the next turn of the event loop. The box at fault after an error report is selected
// in the same way.
void TextBox::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    const bool tabbedInto =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (tabbedInto && !hasSelectedText() && inputMask().isEmpty()) {
        QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&unselected);
        m_selectsOnceFocusTold = true;
    } else {
        QLineEdit::focusInEvent(event);
    }
    if (m_selectsOnceFocusTold)
        QMetaObject::invokeMethod(this, &TextBox::focusTold, Qt::QueuedConnection);
}

void TextBox::takeFocusSelected()
{
    m_selectsOnceFocusTold = true;
    setFocus(Qt::OtherFocusReason);
    // Told at once where the window is active; else the focus comes, and is told, with the
    // window's activation.
    if (hasFocus())
        focusTold();
}

// Left, the toolkit deselects the text before the next control takes the focus, and a screen
// reader said "Text unselected" ahead of that control. The deselection is drawn but not told. A
// reader asks after the box again when it next takes the focus.
void TextBox::focusOutEvent(QFocusEvent *event)
{
    m_selectsOnceFocusTold = false;
    changeSelectionUntold(*this, [this, event] { QLineEdit::focusOutEvent(event); });
}

void TextBox::focusTold()
{
    if (!m_selectsOnceFocusTold)
        return;
    m_selectsOnceFocusTold = false;
    selectAll();
}
