// The design's own units, as its tables give them: places and sizes in twips, colours in the
// 0x00BBGGRR notation or as a system colour number (classic_scheme.h says what those stand for),
// the alignment of a text, and the two faces it names. Every colour the window or its sketch
// names is defined here, once. Standard C++ alone: ui/look/design_qt.h turns these into the
// toolkit's types.
#pragma once

#include <cstdint>
#include <span>

constexpr int kTwipsPerPixel = 15; // at 96 dots per inch

constexpr int twipsToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

struct TwipsPoint
{
    int x, y;
};

// A place and a size in twips.
struct TwipsRect
{
    int left, top, width, height;

    constexpr bool contains(const TwipsRect &inner) const
    {
        return left <= inner.left && top <= inner.top && inner.left + inner.width <= left + width
               && inner.top + inner.height <= top + height;
    }
};

// In pixels at 96 dots per inch, the density the design was laid out for.
struct PixelPoint
{
    int x, y;
};

struct PixelRect
{
    int left, top, width, height;

    friend constexpr bool operator==(const PixelRect &, const PixelRect &) = default;
};

constexpr PixelPoint toPixels(TwipsPoint point)
{
    return {twipsToPixels(point.x), twipsToPixels(point.y)};
}

constexpr PixelRect toPixels(const TwipsRect &rect)
{
    return {twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width), twipsToPixels(rect.height)};
}

// Where a text lies across its box.
enum class Alignment { Left, Centre, Right };

// A colour value of the design. The top bit set means system colour n of the desktop.
using DesignColor = std::uint32_t;

constexpr bool isSystemColor(DesignColor value)
{
    return value & 0x80000000u;
}

namespace SystemColor {
constexpr DesignColor Desktop = 0x80000001;
constexpr DesignColor WindowBackground = 0x80000005;
constexpr DesignColor WindowText = 0x80000008;
constexpr DesignColor ButtonFace = 0x8000000F;
constexpr DesignColor ButtonText = 0x80000012;
} // namespace SystemColor

// The named colours of the window and the sketch.
constexpr DesignColor kBlack = 0x00000000;
constexpr DesignColor kWhite = 0x00FFFFFF;
constexpr DesignColor kPaleGrey = 0x00E0E0E0; // the input boxes, Label7's text
constexpr DesignColor kSilver = 0x00C0C0C0;   // the sketch's panel
constexpr DesignColor kRed = 0x000000FF;
constexpr DesignColor kDarkRed = 0x00000040;
constexpr DesignColor kNearBlackRed = 0x00000017;
constexpr DesignColor kOrange = 0x000080FF;
constexpr DesignColor kYellow = 0x0000FFFF;
constexpr DesignColor kLightGreen = 0x0080FF80;
constexpr DesignColor kGreen = 0x00008000;
constexpr DesignColor kDarkGreen = 0x00004000;
constexpr DesignColor kNavy = 0x00800000;
constexpr DesignColor kDarkNavy = 0x00400000;

// The design's two faces, both bold.
enum class Face {
    ArialUnicode, // "@Arial Unicode MS"
    MsSansSerif,  // "MS Sans Serif"
};

// The installed families that stand for a face of the design, in order of preference. Arial
// Unicode MS carries Latin and Arabic script in one face; Noto Sans and Noto Sans Arabic share
// its proportions between them. MS Sans Serif, a plain UI sans that only shows the typed digits,
// takes Noto Sans too: every further face costs start-up time. (DejaVu Sans would serve both
// scripts alone, but its width wraps the captions.)
inline constexpr const char *kArialUnicodeFamilies[] = {"Noto Sans", "Noto Sans Arabic"};
inline constexpr const char *kMsSansSerifFamilies[] = {"Noto Sans"};

constexpr std::span<const char *const> faceFamilies(Face face)
{
    if (face == Face::ArialUnicode)
        return kArialUnicodeFamilies;
    return kMsSansSerifFamilies;
}

// A size in points as whole pixels at 96 dots per inch, the density the design was laid out
// for, the nearest one, a half rounded away from zero.
constexpr int pointsToPixels(double points)
{
    const double pixels = points * 96 / 72;
    return pixels >= 0 ? int(pixels + 0.5) : int(pixels - 0.5);
}
