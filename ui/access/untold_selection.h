// A change of a line edit's selection made without a word of it to a screen reader. Qt offers no
// public way to do that: every QLineEdit edits through an object of the toolkit's own (the private
// QWidgetLineControl, its child), whose signal of a changed selection is what makes the line edit
// tell a screen reader and emit selectionChanged. This is the one place that knows of that object;
// tst_untold_selection fails once an upgrade of Qt renames it, tells the change another way, or no
// longer tells the deselection of a box that loses the focus.
#pragma once

#include <functional>

class QLineEdit;

// Runs `change`, which changes the selection of `box`, with the change drawn but neither told to
// a screen reader nor signalled. Returns false, with the change made and told as usual, where the
// toolkit's editing object is not there.
bool changeSelectionUntold(QLineEdit &box, const std::function<void()> &change);
