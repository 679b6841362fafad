// The sketch of the three support conditions as data: one table of lines, circles, labels and
// the panel behind them, in the design's stacking order, topmost first. Plain data, on the
// standard library alone.
#pragma once

#include "design_units.h"

#include <algorithm>

namespace SketchDesign {

enum class SketchElementKind { Line, Circle, Label, Panel };

struct SketchElement
{
    const char *name;
    SketchElementKind kind;
    TwipsPoint start, end;                 // a line's two ends
    TwipsRect box;                         // a circle's, a label's or the panel's place and size
    DesignColor colour;                    // of a line, an outline or a text
    DesignColor fill = 0;                  // of the panel
    Alignment alignment = Alignment::Left; // of a label's text
    const char *text = nullptr;            // a label's, UTF-8
};

constexpr SketchElement line(const char *name, TwipsPoint start, TwipsPoint end, DesignColor colour)
{
    return {name, SketchElementKind::Line, start, end, {}, colour};
}

// A circle as wide as the smaller side of its box, in the middle of it.
constexpr SketchElement circle(const char *name, const TwipsRect &box, DesignColor colour)
{
    return {name, SketchElementKind::Circle, {}, {}, box, colour};
}

constexpr SketchElement label(const char *name, const TwipsRect &box, DesignColor colour, Alignment alignment,
                              const char *text)
{
    return {name, SketchElementKind::Label, {}, {}, box, colour, 0, alignment, text};
}

constexpr SketchElement panel(const char *name, const TwipsRect &box, DesignColor outline, DesignColor fill)
{
    return {name, SketchElementKind::Panel, {}, {}, box, outline, fill};
}

// The labels' face and size in points.
constexpr Face kFace = Face::ArialUnicode;
constexpr double kPoints = 9.75;

constexpr double kPanelCornerRadius = 8; // pixels

// What a screen reader is told the sketch shows.
inline constexpr char kAccessibleName[] =
    "Sketch of the support conditions: simple supports, both ends fixed, cantilever";

constexpr DesignColor kDefaultLine = SystemColor::WindowText;

// clang-format off
inline constexpr SketchElement kElements[] = {
    line("Line28", {1920, 6600}, {3240, 6840}, kRed),
    line("Line27", {1920, 5880}, {5040, 5880}, kDefaultLine),
    line("Line26", {5040, 5880}, {3480, 6000}, kRed),
    line("Line3", {2160, 5160}, {3600, 5400}, kRed),
    line("Line2", {4920, 5160}, {3480, 5400}, kRed),
    line("Line1", {1920, 5880}, {3480, 6000}, kRed),
    label("Label4(5)", {2280, 6240, 495, 255}, SystemColor::ButtonText, Alignment::Right, " L"),
    label("Label4(4)", {3240, 5520, 375, 255}, SystemColor::ButtonText, Alignment::Right, " L"),
    label("Label4(3)", {3360, 4800, 375, 255}, SystemColor::ButtonText, Alignment::Right, " L"),
    line("Line25", {1920, 6600}, {1800, 6720}, kDefaultLine),
    line("Line24", {1920, 6360}, {1800, 6480}, kDefaultLine),
    line("Line23", {1920, 6480}, {1800, 6600}, kDefaultLine),
    line("Line22", {1920, 6720}, {1800, 6840}, kDefaultLine),
    line("Line21", {5040, 6000}, {5160, 6120}, kDefaultLine),
    line("Line20", {5040, 5880}, {5160, 6000}, kDefaultLine),
    line("Line19", {5040, 5760}, {5160, 5880}, kDefaultLine),
    line("Line18", {5040, 5640}, {5160, 5760}, kDefaultLine),
    line("Line17", {1920, 6000}, {1800, 6120}, kDefaultLine),
    line("Line16", {1920, 5880}, {1800, 6000}, kDefaultLine),
    line("Line15", {1920, 5760}, {1800, 5880}, kDefaultLine),
    line("Line14(0)", {1920, 5640}, {1800, 5760}, kDefaultLine),
    label("Label4(2)", {4320, 6600, 855, 495}, SystemColor::ButtonText, Alignment::Right, " کنسول"),
    line("Line13", {1920, 6360}, {1920, 6840}, kDefaultLine),
    line("Line12", {1920, 6600}, {3360, 6600}, kBlack),
    label("Label4(1)", {5280, 5760, 855, 495}, SystemColor::ButtonText, Alignment::Right, " گيردار"),
    line("Line11", {5040, 5640}, {5040, 6120}, kDefaultLine),
    line("Line10", {1920, 5640}, {1920, 6120}, kDefaultLine),
    line("Line9", {1920, 4680}, {5040, 4680}, kDefaultLine),
    label("Label4(0)", {5400, 5040, 855, 495}, SystemColor::ButtonText, Alignment::Centre, "ساده"),
    line("Line8", {4800, 5400}, {5280, 5400}, kDefaultLine),
    line("Line6(1)", {5040, 5160}, {4800, 5400}, kDefaultLine),
    line("Line7(1)", {5040, 5160}, {5280, 5400}, kDefaultLine),
    circle("Shape2(1)", {4920, 5040, 255, 135}, kDefaultLine),
    line("Line7(0)", {2040, 5160}, {2280, 5400}, kDefaultLine),
    line("Line6(0)", {2040, 5160}, {1800, 5400}, kDefaultLine),
    line("Line5(0)", {1800, 5400}, {2280, 5400}, kDefaultLine),
    circle("Shape2(0)", {1920, 5040, 255, 135}, kDefaultLine),
    line("Line4(0)", {2040, 5160}, {5040, 5160}, kDarkRed),
    panel("Shape1", {1560, 4680, 4815, 2535}, kBlack, kSilver),
};
// clang-format on

// The pixels an element may cover: a line's from end to end, a box's own, each with one more
// column and row for the last pixels of a stroke along its right and bottom edges.
constexpr PixelRect coveredPixels(const SketchElement &element)
{
    if (element.kind == SketchElementKind::Line) {
        const PixelPoint start = toPixels(element.start), end = toPixels(element.end);
        const int left = std::min(start.x, end.x), top = std::min(start.y, end.y);
        return {left, top, std::max(start.x, end.x) - left + 2, std::max(start.y, end.y) - top + 2};
    }
    const PixelRect box = toPixels(element.box);
    return {box.left, box.top, box.width + 1, box.height + 1};
}

// The sketch's drawing area: the pixels every element may cover.
constexpr PixelRect sketchBounds()
{
    PixelRect bounds = coveredPixels(kElements[0]);
    for (const SketchElement &element : kElements) {
        const PixelRect covered = coveredPixels(element);
        const int right = std::max(bounds.left + bounds.width, covered.left + covered.width);
        const int bottom = std::max(bounds.top + bounds.height, covered.top + covered.height);
        bounds.left = std::min(bounds.left, covered.left);
        bounds.top = std::min(bounds.top, covered.top);
        bounds.width = right - bounds.left;
        bounds.height = bottom - bounds.top;
    }
    return bounds;
}

} // namespace SketchDesign
