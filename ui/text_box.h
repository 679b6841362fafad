// A text box of the window, Text1 to Text10: a QLineEdit that keeps its line on its own face's
// baseline, places its caret when it is made, and answers a screen reader through the
// window's own text interface (AccessibleTextBox, installed for this class by the application's
// set-up).
#pragma once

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

private:
    void keepTextOnItsBaseline();
};
