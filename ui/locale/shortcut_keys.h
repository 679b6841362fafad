// The standard shortcuts of a text box (Ctrl+A, C, V, X, Z and the others) under a keyboard
// layout without Latin letters, such as the Persian one alone. There Ctrl with the key marked C
// gives "ز", which no shortcut knows; desktops then match the shortcut by the key's position, as
// the box does here: a letter of another script typed with Ctrl stands for the Latin letter at
// its key's place on a QWERTY keyboard. Layouts with Latin letters keep their own.
#pragma once

class QKeyEvent;
class QWidget;

// The Latin letter key (Qt::Key_A to Qt::Key_Z) that the shortcut of `event` is matched as, or
// 0 where the event keeps its own key.
int latinShortcutKey(const QKeyEvent &event);

// Matches the box's shortcuts by key position from now on. The filter belongs to the box.
void matchShortcutsByKeyPosition(QWidget *box);
