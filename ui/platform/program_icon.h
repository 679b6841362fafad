// The program's own icon for the window: the desktop entry's picture in the sizes a window
// manager shows in title bars and switchers. Its pixels are compiled in, so that showing it
// decodes no image and loads none of the toolkit's image-format plugins (the SVG one among
// them, and with it the SVG module). It gives PlatformWindow::showProgramIcon for every
// windowing system that shows a window's icon, which is every one but Windows.
#pragma once

#include <cstdint>
#include <span>

// One size of the icon: size × size pixels, row by row, as premultiplied ARGB.
struct IconImage
{
    int size;
    const std::uint32_t *pixels;
};

// Written at build time from the icon's PNG images under packaging/icons (icon_to_pixels).
std::span<const IconImage> programIconImages();
