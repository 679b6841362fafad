// The classic desktop's standard scheme, built by hand: the toolkit's standard palette follows
// the desktop's theme, dark ones included.
#include "classic_palette.h"

#include <QPalette>

namespace {

// The scheme's desktop blue, which the design also names.
constexpr QRgb kDesktopBlue = 0x3A6EA5;
constexpr QRgb kButtonFace = 0xD4D0C8;
constexpr QRgb kGreyText = 0x808080;

struct RoleColour
{
    QPalette::ColorRole role;
    QRgb colour;
};

const RoleColour kClassicColours[] = {
    {QPalette::Window, kButtonFace},        {QPalette::WindowText, 0x000000},
    {QPalette::Base, 0xFFFFFF},             {QPalette::AlternateBase, kButtonFace},
    {QPalette::Text, 0x000000},             {QPalette::PlaceholderText, kGreyText},
    {QPalette::Button, kButtonFace},        {QPalette::ButtonText, 0x000000},
    {QPalette::Light, 0xFFFFFF},            {QPalette::Midlight, kButtonFace},
    {QPalette::Mid, 0xA0A0A0},              {QPalette::Dark, 0x808080},
    {QPalette::Shadow, 0x404040},           {QPalette::BrightText, 0xFFFFFF},
    {QPalette::Highlight, 0x0A246A},        {QPalette::HighlightedText, 0xFFFFFF},
    {QPalette::ToolTipBase, 0xFFFFE1},      {QPalette::ToolTipText, 0x000000},
    {QPalette::Link, 0x0000FF},             {QPalette::LinkVisited, 0x800080},
};

// Disabled texts are grey on every classic desktop.
const QPalette::ColorRole kDisabledGrey[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};

QPalette makeClassicPalette()
{
    QPalette palette;
    for (const RoleColour &entry : kClassicColours)
        palette.setColor(entry.role, QColor(entry.colour));
    for (QPalette::ColorRole role : kDisabledGrey)
        palette.setColor(QPalette::Disabled, role, QColor(kGreyText));
    return palette;
}

} // namespace

const QPalette &classicPalette()
{
    static const QPalette palette = makeClassicPalette();
    return palette;
}

QColor designColor(DesignColor value)
{
    if (!isSystemColor(value))
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));

    const QPalette &palette = classicPalette();
    switch (value) {
    case SystemColor::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColor::WindowText:
        return palette.color(QPalette::Text);
    case SystemColor::ButtonFace:
        return palette.color(QPalette::Button);
    case SystemColor::ButtonText:
        return palette.color(QPalette::ButtonText);
    case SystemColor::Desktop:
    default:
        // Qt has no palette role for the desktop.
        return QColor(kDesktopBlue);
    }
}
