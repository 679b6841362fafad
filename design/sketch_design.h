// The sketch of the three support conditions as data: one table of lines, circles, labels and
// the panel behind them, in the design's stacking order, topmost first. Plain data, on the
// standard library alone.
#pragma once

#include "design_units.h"

namespace SketchDesign {

enum class SketchElementKind { Line, Circle, Label, Panel };

struct SketchElement
{
    const char *name;
    SketchElementKind kind;
    int a, b, c, d;     // twips: a line from (a, b) to (c, d); a box at (a, b) of size c × d
    DesignColor colour; // of a line, an outline or a text
    DesignColor fill;   // of the panel
    Alignment alignment;
    const char *text; // UTF-8
};

// The labels' face and size in points.
constexpr Face kFace = Face::ArialUnicode;
constexpr double kPoints = 9.75;

constexpr double kPanelCornerRadius = 8; // pixels

// What a screen reader is told the sketch shows.
inline constexpr char kAccessibleName[] =
    "Sketch of the support conditions: simple supports, both ends fixed, cantilever";

constexpr DesignColor kDefaultLine = SystemColor::WindowText;
constexpr auto L = SketchElementKind::Line;
constexpr auto kRight = Alignment::Right;

// clang-format off
inline constexpr SketchElement kElements[] = {
    {"Line28", L, 1920, 6600, 3240, 6840, kRed, 0, {}, nullptr},
    {"Line27", L, 1920, 5880, 5040, 5880, kDefaultLine, 0, {}, nullptr},
    {"Line26", L, 5040, 5880, 3480, 6000, kRed, 0, {}, nullptr},
    {"Line3", L, 2160, 5160, 3600, 5400, kRed, 0, {}, nullptr},
    {"Line2", L, 4920, 5160, 3480, 5400, kRed, 0, {}, nullptr},
    {"Line1", L, 1920, 5880, 3480, 6000, kRed, 0, {}, nullptr},
    {"Label4(5)", SketchElementKind::Label, 2280, 6240, 495, 255, SystemColor::ButtonText, 0, kRight, " L"},
    {"Label4(4)", SketchElementKind::Label, 3240, 5520, 375, 255, SystemColor::ButtonText, 0, kRight, " L"},
    {"Label4(3)", SketchElementKind::Label, 3360, 4800, 375, 255, SystemColor::ButtonText, 0, kRight, " L"},
    {"Line25", L, 1920, 6600, 1800, 6720, kDefaultLine, 0, {}, nullptr},
    {"Line24", L, 1920, 6360, 1800, 6480, kDefaultLine, 0, {}, nullptr},
    {"Line23", L, 1920, 6480, 1800, 6600, kDefaultLine, 0, {}, nullptr},
    {"Line22", L, 1920, 6720, 1800, 6840, kDefaultLine, 0, {}, nullptr},
    {"Line21", L, 5040, 6000, 5160, 6120, kDefaultLine, 0, {}, nullptr},
    {"Line20", L, 5040, 5880, 5160, 6000, kDefaultLine, 0, {}, nullptr},
    {"Line19", L, 5040, 5760, 5160, 5880, kDefaultLine, 0, {}, nullptr},
    {"Line18", L, 5040, 5640, 5160, 5760, kDefaultLine, 0, {}, nullptr},
    {"Line17", L, 1920, 6000, 1800, 6120, kDefaultLine, 0, {}, nullptr},
    {"Line16", L, 1920, 5880, 1800, 6000, kDefaultLine, 0, {}, nullptr},
    {"Line15", L, 1920, 5760, 1800, 5880, kDefaultLine, 0, {}, nullptr},
    {"Line14(0)", L, 1920, 5640, 1800, 5760, kDefaultLine, 0, {}, nullptr},
    {"Label4(2)", SketchElementKind::Label, 4320, 6600, 855, 495, SystemColor::ButtonText, 0, kRight, " کنسول"},
    {"Line13", L, 1920, 6360, 1920, 6840, kDefaultLine, 0, {}, nullptr},
    {"Line12", L, 1920, 6600, 3360, 6600, kBlack, 0, {}, nullptr},
    {"Label4(1)", SketchElementKind::Label, 5280, 5760, 855, 495, SystemColor::ButtonText, 0, kRight, " گيردار"},
    {"Line11", L, 5040, 5640, 5040, 6120, kDefaultLine, 0, {}, nullptr},
    {"Line10", L, 1920, 5640, 1920, 6120, kDefaultLine, 0, {}, nullptr},
    {"Line9", L, 1920, 4680, 5040, 4680, kDefaultLine, 0, {}, nullptr},
    {"Label4(0)", SketchElementKind::Label, 5400, 5040, 855, 495, SystemColor::ButtonText, 0, Alignment::Centre, "ساده"},
    {"Line8", L, 4800, 5400, 5280, 5400, kDefaultLine, 0, {}, nullptr},
    {"Line6(1)", L, 5040, 5160, 4800, 5400, kDefaultLine, 0, {}, nullptr},
    {"Line7(1)", L, 5040, 5160, 5280, 5400, kDefaultLine, 0, {}, nullptr},
    {"Shape2(1)", SketchElementKind::Circle, 4920, 5040, 255, 135, kDefaultLine, 0, {}, nullptr},
    {"Line7(0)", L, 2040, 5160, 2280, 5400, kDefaultLine, 0, {}, nullptr},
    {"Line6(0)", L, 2040, 5160, 1800, 5400, kDefaultLine, 0, {}, nullptr},
    {"Line5(0)", L, 1800, 5400, 2280, 5400, kDefaultLine, 0, {}, nullptr},
    {"Shape2(0)", SketchElementKind::Circle, 1920, 5040, 255, 135, kDefaultLine, 0, {}, nullptr},
    {"Line4(0)", L, 2040, 5160, 5040, 5160, kDarkRed, 0, {}, nullptr},
    {"Shape1", SketchElementKind::Panel, 1560, 4680, 4815, 2535, kBlack, kSilver, {}, nullptr},
};
// clang-format on

} // namespace SketchDesign
