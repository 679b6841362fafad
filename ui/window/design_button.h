// Command1, the "Design" button. Enter and Return on the focused button press it, as Space
// does, through the button's own key handling rather than a shortcut: a shortcut takes its key
// before the accessibility bridge has offered the key to a screen reader, and a key that a
// screen reader claims for itself (Orca's keypad Enter) must never reach the button.
#pragma once

#include <QPushButton>

class DesignButton : public QPushButton
{
    Q_OBJECT

public:
    explicit DesignButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
