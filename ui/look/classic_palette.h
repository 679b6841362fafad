// The light palette of the classic desktop that the design's system colours name. The window
// has fixed backgrounds, so it takes these colours whatever theme the desktop has.
#pragma once

class QPalette;

const QPalette &classicPalette();
