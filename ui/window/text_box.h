// A text box of the window, Text1 to Text10: a QLineEdit that keeps its line on its own face's
// baseline, places its caret when it is made, takes a number as one word (NumberWords) for
// double-click and the word keys, and answers a screen reader through the window's own text
// interface (AccessibleTextBox, installed for this class by the application's set-up). A box
// that shows results shortens a text too wide for it, by "…" and never in its magnitude, with
// the whole text in its tooltip. Its standard shortcuts are found by the key's position under a
// layout without Latin letters, and its context menu reads in the toolkit's language's direction.
#pragma once

#include "result_elision.h"

#include <QLineEdit>

class QAccessibleInterface;

class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // The accessibility factory that gives each TextBox, and no other line edit, the window's
    // own text interface. Installed by the application's set-up before the first box is made:
    // Qt keeps the interface it handed out first for each widget.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

    // For the boxes that show results: a text too wide for the box is shown shortened by "…"
    // (ResultElision) rather than scrolled, while the box is not being edited (it has no focus, or its whole
    // text is selected, as when tabbed into), and its tooltip is then the whole text. Typed
    // boxes scroll, as line edits do.
    void setCutsTooWideText(bool cuts);
    // Selects the text of a box tabbed into, now that a screen reader has been told of the focus.
    void focusTold();
    // Takes the focus, and selects the text once the focus has been told, as Tab does.
    void takeFocusSelected();

    // The text as the box shows it: its text, or its shortened form.
    QString shownText() const;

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
    void keepTextOnItsBaseline();
    bool showsFittingText() const;
    ResultElision::ShownText fittingText() const;
    void showWholeTextInToolTip();
    bool takeWordKey(QKeyEvent *event);

    bool m_cutsTooWideText = false;
    bool m_selectsOnceFocusTold = false;
};
