// A text box tells a screen reader of its focus before anything of its text.
// - Tabbed into, the toolkit selects the text as the box takes the focus, and tells a screen
//   reader of the focus only after that: Orca read the selection ("200 selected"), and then the
//   box with its value again. Here the box takes the focus unselected and selects its text once
//   the focus has been told: at once where the window moved the focus
//   (Form_def::focusNextPrevChild), else on the next turn of the event loop. The box at fault
//   after an error report is selected in the same way.
// - Left, the toolkit deselects the text before the next control takes the focus, and a screen
//   reader said "Text unselected" ahead of that control. The deselection is drawn but not told
//   (untold_selection.h). A reader asks after the box again when it next takes the focus.
// - A box whose caret was never placed reports, on its first focus, a caret move ahead of the
//   focus; Orca takes the move for the focus and then announces nothing. The caret is placed
//   when the box is made.
#pragma once

#include <functional>

class QFocusEvent;
class QLineEdit;

class FocusToldFirst
{
public:
    explicit FocusToldFirst(QLineEdit *box);

    // The box's focus taken and lost, around the toolkit's own handling of each (`toolkit`).
    void focusIn(QFocusEvent *event, const std::function<void(QFocusEvent *)> &toolkit);
    void focusOut(QFocusEvent *event, const std::function<void(QFocusEvent *)> &toolkit);

    // Selects the text of a box tabbed into, now that a screen reader has been told of the focus.
    void focusTold();
    // Takes the focus, and selects the text once the focus has been told, as Tab does.
    void takeFocusSelected();

private:
    QLineEdit *m_box;
    bool m_selectsOnceFocusTold = false;
};
