// Keeps a text box's line on the baseline of the box's own face, whatever face draws part of
// its text. The toolkit centres a box's line on the height of every face its text falls back
// to, but places the baseline by the box's own face alone: Persian digits, drawn from Noto Sans
// Arabic with its tall line, made a result such as "۱٫۱۲ cm" rise by a third of a line and lose
// its top.
#pragma once

class QLineEdit;

// Follows every change of the box's text from now on.
void keepTextOnItsBaseline(QLineEdit *box);
