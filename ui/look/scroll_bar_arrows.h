// The arrows of List1's scroll bar where the window is zoomed down. The list is one row high,
// so its two buttons are only half a row each; Fusion fits its arrow to the button, which at
// 1366 × 768 and 150 % or 200 % leaves an arrow a few device pixels across, in a faint tone.
// Where Fusion's arrow would be shrunk so, a solid one in the buttons' text colour is drawn over
// it, sized to the button and laid on whole device pixels. Buttons with room for Fusion's
// arrow keep it, so the window at its design size looks as Fusion draws it.
#pragma once

class QPainter;
class QStyle;
class QStyleOptionSlider;
class QWidget;

// Draws over the buttons of a scroll bar that `style` has just drawn.
void drawLegibleArrows(const QStyle &style, const QStyleOptionSlider &bar, QPainter &painter, const QWidget *widget);
