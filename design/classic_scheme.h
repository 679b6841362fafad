// The classic desktop's standard colour scheme, as 0xRRGGBB: what the design's system colours
// stand for, whatever theme the desktop has, and the shades of the controls' edges, selections
// and tooltips around them. ui/look/classic_palette.cpp builds the window's palette from these.
#pragma once

#include "design_units.h"

#include <cstdint>

namespace ClassicScheme {
constexpr std::uint32_t Desktop = 0x3A6EA5;
constexpr std::uint32_t ButtonFace = 0xD4D0C8; // also the ground of frames and message boxes
constexpr std::uint32_t ButtonText = 0x000000;
constexpr std::uint32_t BoxGround = 0xFFFFFF; // the ground of text boxes and lists
constexpr std::uint32_t WindowText = 0x000000;
constexpr std::uint32_t GreyText = 0x808080; // disabled texts, placeholders
// A raised edge: light above and left of the face, shadow and dark below and right of it.
constexpr std::uint32_t Light = 0xFFFFFF;
constexpr std::uint32_t Mid = 0xA0A0A0;
constexpr std::uint32_t Dark = 0x808080;
constexpr std::uint32_t Shadow = 0x404040;
constexpr std::uint32_t BrightText = 0xFFFFFF;
constexpr std::uint32_t Highlight = 0x0A246A; // the ground of selected text and rows
constexpr std::uint32_t HighlightedText = 0xFFFFFF;
constexpr std::uint32_t ToolTipGround = 0xFFFFE1;
constexpr std::uint32_t ToolTipText = 0x000000;
constexpr std::uint32_t Link = 0x0000FF;
constexpr std::uint32_t VisitedLink = 0x800080;
} // namespace ClassicScheme

// A design colour as 0xRRGGBB, system colours taken from the classic scheme.
constexpr std::uint32_t designRgb(DesignColor value)
{
    switch (value) {
    case SystemColor::WindowBackground:
        return ClassicScheme::BoxGround;
    case SystemColor::WindowText:
        return ClassicScheme::WindowText;
    case SystemColor::ButtonFace:
        return ClassicScheme::ButtonFace;
    case SystemColor::ButtonText:
        return ClassicScheme::ButtonText;
    default:
        if (isSystemColor(value)) // the desktop, and any the scheme does not name
            return ClassicScheme::Desktop;
        return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
    }
}
