// The painting of a caption's text, shared by the window's captions and the sketch's labels.
#pragma once

#include <Qt>

class QPainter;
class QRect;
class QString;

// Draws text from the top of rect in the painter's font and pen, wrapped at spaces onto
// further lines, as a left-to-right paragraph whatever script it begins with. Lines below
// rect are cut off by the caller's clipping.
void drawCaption(QPainter &painter, const QRect &rect, const QString &text, Qt::Alignment alignment);
