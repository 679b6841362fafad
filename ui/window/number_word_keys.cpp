/*
 * Turns a word key into a caret move, a selection or a deletion, and widens a selection already
 * made by double-click. Both functions build NumberWords afresh from the box's current text, so no
 * word positions outlive an edit. The box stays untouched until the key is known to be one it
 * takes.
 */
#include "number_word_keys.h"

#include "number_words.h"
#include "user_locale.h"

#include <QKeyEvent>
#include <QLineEdit>

bool takeWordKey(QLineEdit &box, QKeyEvent *event)
{
    enum class Step { Forward, Backward };
    // Arrow keys go by sight, so in a right-to-left box moving right steps backward through the
    // text.
    const auto toRight = [&box] { return box.layoutDirection() == Qt::LeftToRight ? Step::Forward : Step::Backward; };
    const auto toLeft = [&box] { return box.layoutDirection() == Qt::LeftToRight ? Step::Backward : Step::Forward; };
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
    if (box.echoMode() != QLineEdit::Normal || (remove && box.isReadOnly()))
        return false;

    const NumberWords words(box.text(), localeSymbols());
    const int caret = box.cursorPosition();
    const int to = step == Step::Forward ? words.nextWordStart(caret) : words.previousWordStart(caret);
    if (remove) {
        if (!box.hasSelectedText())
            box.setSelection(caret, to - caret);
        // At either end of the text the selection can be empty; del() would then remove the
        // character after the caret, such as the first on Ctrl+Backspace at 0.
        if (box.hasSelectedText())
            box.del();
    } else if (select) {
        // The anchor is the end away from the caret: with 2 to 6 selected and the caret at 2, it
        // is 6.
        const int anchor = !box.hasSelectedText()          ? caret
                           : caret == box.selectionStart() ? box.selectionEnd()
                                                           : box.selectionStart();
        box.setSelection(anchor, to - anchor);
    } else {
        box.setCursorPosition(to);
    }
    event->accept();
    return true;
}

void selectWholeNumbers(QLineEdit &box)
{
    if (!box.hasSelectedText())
        return;
    const NumberWords words(box.text(), localeSymbols());
    const auto [start, end] = words.wholeNumbers(box.selectionStart(), box.selectionEnd());
    // In "1.12 cm", a selected "12" (2 to 4) becomes 0 to 4.
    box.setSelection(start, end - start);
}
