// The classic desktop's standard scheme, built by hand: the toolkit's standard palette follows
// the desktop's theme, dark ones included.
#include "classic_palette.h"

#include "design_units.h"

#include <QColor>
#include <QPalette>

namespace {

using namespace ClassicScheme;

struct RoleColour
{
    QPalette::ColorRole role;
    QRgb colour;
};

const RoleColour kClassicColours[] = {
    {QPalette::Window, ButtonFace},    {QPalette::WindowText, WindowText},
    {QPalette::Base, BoxGround},       {QPalette::AlternateBase, ButtonFace},
    {QPalette::Text, WindowText},      {QPalette::PlaceholderText, GreyText},
    {QPalette::Button, ButtonFace},    {QPalette::ButtonText, ButtonText},
    {QPalette::Light, 0xFFFFFF},       {QPalette::Midlight, ButtonFace},
    {QPalette::Mid, 0xA0A0A0},         {QPalette::Dark, 0x808080},
    {QPalette::Shadow, 0x404040},      {QPalette::BrightText, 0xFFFFFF},
    {QPalette::Highlight, 0x0A246A},   {QPalette::HighlightedText, 0xFFFFFF},
    {QPalette::ToolTipBase, 0xFFFFE1}, {QPalette::ToolTipText, 0x000000},
    {QPalette::Link, 0x0000FF},        {QPalette::LinkVisited, 0x800080},
};

// Disabled texts are grey on every classic desktop.
const QPalette::ColorRole kDisabledGrey[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

QPalette makeClassicPalette()
{
    QPalette palette;
    for (const RoleColour &entry : kClassicColours)
        palette.setColor(entry.role, QColor(entry.colour));
    for (QPalette::ColorRole role : kDisabledGrey)
        palette.setColor(QPalette::Disabled, role, QColor(GreyText));
    return palette;
}

} // namespace

const QPalette &classicPalette()
{
    static const QPalette palette = makeClassicPalette();
    return palette;
}
