// The light palette of the classic desktop that the design's system colours name, and the
// resolution of a design colour to a colour on the screen. The window has fixed backgrounds,
// so it takes these colours whatever theme the desktop has.
#pragma once

#include "design_units.h"

#include <QColor>

class QPalette;

const QPalette &classicPalette();

// Resolves a design colour; system colours come from the classic scheme, as in the palette.
QColor designColor(DesignColor value);
