// The window's design units and looks, shared by the main window and its sketch: places in
// twips, colours in the 0x00BBGGRR notation (or a system colour number), and the two faces of
// the design mapped to installed faces that carry Persian glyphs.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QPalette;

constexpr int kTwipsPerPixel = 15; // at 96 dots per inch

constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// A colour value of the design. The top bit set means system colour n of the desktop.
using DesignColor = quint32;

namespace SystemColor {
constexpr DesignColor Desktop = 0x80000001;
constexpr DesignColor WindowBackground = 0x80000005;
constexpr DesignColor WindowText = 0x80000008;
constexpr DesignColor ButtonFace = 0x8000000F;
constexpr DesignColor ButtonText = 0x80000012;
}

// The light palette of the classic desktop that the design's system colours name. The window
// has fixed backgrounds, so it takes these colours whatever theme the desktop has.
const QPalette &classicPalette();

// Resolves a design colour; system colours come from the classic palette.
QColor designColor(DesignColor value);

enum class Face {
    ArialUnicode, // "@Arial Unicode MS"
    MsSansSerif,  // "MS Sans Serif"
};

// The design's bold face at a size in points, taken at 96 dots per inch so that text keeps
// the size the window's rectangles were laid out for, whatever the desktop's font DPI.
QFont designFont(Face face, qreal points);

class QPainter;

// Draws text from the top of rect in the painter's font and pen, wrapped at spaces onto
// further lines, as a left-to-right paragraph whatever script it begins with. Lines below
// rect are cut off by the caller's clipping.
void drawCaption(QPainter &painter, const QRect &rect, const QString &text, Qt::Alignment alignment);
