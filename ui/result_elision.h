// How a result box shows a text wider than itself: cut at the end by "…", so that no number
// is ever shown cut to other digits ("107886904" for "1078869047.62 cm"). The box keeps its
// whole text, which the tooltip, a screen reader and the clipboard get; only the drawing is cut.
#pragma once

#include <QString>

class QLineEdit;
class QPainter;
class QStyleOptionFrame;

namespace ResultElision {

// The box's text as it fits the line the box shows, the line edit's own margins kept: the whole
// text where it fits, else as much of its start as fits before "…".
QString fittingText(const QLineEdit &box, const QStyleOptionFrame &panel);

// Draws the box as the line edit draws a text that fits it, panel and selection included, with
// `shown` (a fittingText) in place of its text. The caret is not drawn.
void draw(QPainter &painter, const QLineEdit &box, const QStyleOptionFrame &panel, const QString &shown);

} // namespace ResultElision
