// The design's plain types (design_units.h) as the toolkit's: its places, colours and
// alignments, for the window and for anything else that draws the design with Qt.
#pragma once

#include "classic_scheme.h"
#include "design_units.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <Qt>

constexpr QPoint toQPoint(PixelPoint point)
{
    return QPoint(point.x, point.y);
}

constexpr QRect toQRect(const PixelRect &rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

// A place of the design in twips, in pixels at 96 dots per inch.
constexpr QRect pixelRect(const TwipsRect &rect)
{
    return toQRect(toPixels(rect));
}

constexpr QPoint pixelPoint(TwipsPoint point)
{
    return toQPoint(toPixels(point));
}

constexpr Qt::Alignment toQtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Centre:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// A design colour on the screen; system colours come from the classic scheme, whatever theme
// the desktop has.
inline QColor designColor(DesignColor value)
{
    return QColor::fromRgb(designRgb(value));
}
