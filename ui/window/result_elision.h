// How a result box shows a text wider than itself. A result keeps its magnitude: digits of its
// mantissa or its fraction are left out, marked by "…", never its sign, its integer digits,
// its exponent or its unit (the rule is ResultCut's); where even its shortest form does not fit,
// that form is drawn in a smaller face until it does. Any other text is cut at its end by "…".
// The box keeps its whole text, which the tooltip, a screen reader and the clipboard get; only
// the drawing is cut.
#pragma once

#include <QFont>
#include <QString>

class QLineEdit;
class QPainter;
class QStyleOptionFrame;
struct LocaleSymbols;

namespace ResultElision {

// What the box draws: a text and the face it is drawn in.
struct ShownText
{
    QString text;
    QFont font;
};

// The box's text as it fits the line the box shows, the line edit's own margins kept: the whole
// text where it fits, else the longest shortened form that fits, read with `symbols`.
ShownText fittingText(const QLineEdit &box, const QStyleOptionFrame &panel, const LocaleSymbols &symbols);

// Draws the box as the line edit draws a text that fits it, panel and selection included, with
// `shown` (a fittingText) in place of its text. The caret is not drawn.
void draw(QPainter &painter, const QLineEdit &box, const QStyleOptionFrame &panel, const ShownText &shown);

} // namespace ResultElision
