// The design's two faces mapped onto installed faces that carry Persian glyphs, and the faces
// a build bundles for desktops that lack them.
#pragma once

#include "design_units.h"

#include <QFont>

// The design's bold face at a size in points, taken at 96 dots per inch so that text keeps
// the size the window's rectangles were laid out for, whatever the desktop's font DPI.
QFont designFont(Face face, qreal points);

// Adds the faces the build carries in its resources to the application's fonts. Part of the
// application's set-up.
void addBundledFaces();
