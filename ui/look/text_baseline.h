// A text box's line on its own face's baseline. The toolkit centres a box's line on the height
// of every face its text falls back to, but places the baseline by the box's own face alone, so
// Persian digits, drawn from Noto Sans Arabic with its tall line, made a result such as
// "۱٫۱۲ cm" rise by a third of a line and lose its top. A negative bottom margin of the
// difference grows the text area by as much, which brings the line back to where the box's own
// face centres it. The top margin is left alone, as the text is clipped to it.
#pragma once

class QLineEdit;

// Keeps the box's line on its baseline from now on, whatever text it is given.
void keepTextOnItsBaseline(QLineEdit *box);
