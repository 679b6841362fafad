// A box's word keys and double-click with a number as one word (NumberWords): Ctrl+Left and
// Ctrl+Right, with Shift to select, Ctrl+Backspace and Ctrl+Delete, and the word a double-click
// selects.
#pragma once

class QKeyEvent;
class QLineEdit;

// Moves, selects or removes by a word for a word key, as the toolkit does (forward is to the
// right in a left-to-right box) but with a number as one word; false for any other key, and for
// a box that hides its text or, to remove, is read-only, which keep the toolkit's handling.
bool takeWordKey(QLineEdit &box, QKeyEvent *event);

// Widens the selection that the toolkit's double-click made of its word over the numbers it cuts.
void selectWholeNumbers(QLineEdit &box);
