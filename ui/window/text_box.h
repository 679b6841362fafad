// A text box of the window, Text1 to Text10: a QLineEdit that
// - keeps its line on its own face's baseline (text_baseline.h);
// - tells a screen reader of its focus before anything of its text: its first caret, the
//   selection of a box tabbed into, the deselection of a box left (FocusToldFirst);
// - takes a number as one word for double-click and the word keys (number_word_keys.h), and
//   answers a screen reader through the window's own text interface (AccessibleTextBox);
// - where it shows results, shortens a text too wide for it by "…", never in its magnitude,
//   with the whole text in its tooltip (TooWideResult);
// - finds its standard shortcuts by the key's position under a layout without Latin letters
//   (shortcut_keys.h);
// - opens its context menu in the direction of the toolkit's language (toolkit_translation.h).
#pragma once

#include "focus_told_first.h"
#include "too_wide_result.h"

#include <QLineEdit>

class QStyleOptionFrame;

class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // For the boxes that show results (TooWideResult).
    void setCutsTooWideText(bool cuts) { m_tooWide.setCuts(cuts); }
    // The text as the box shows it: its text, or its shortened form.
    QString shownText() const { return m_tooWide.shownText(); }

    // Selects the text of a box tabbed into, now that a screen reader has been told of the focus.
    void focusTold() { m_focus.focusTold(); }
    // Takes the focus, and selects the text once the focus has been told, as Tab does.
    void takeFocusSelected() { m_focus.takeFocusSelected(); }

    // The box's frame as its style draws it.
    QStyleOptionFrame panel() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    FocusToldFirst m_focus;
    TooWideResult m_tooWide;
};
