// The classic desktop's standard scheme (classic_scheme.h) as the toolkit's palette, built by
// hand: the toolkit's standard palette follows the desktop's theme, dark ones included.
#include "classic_palette.h"

#include "classic_scheme.h"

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
    {QPalette::Window, ButtonFace},
    {QPalette::WindowText, WindowText},
    {QPalette::Base, BoxGround},
    {QPalette::AlternateBase, ButtonFace},
    {QPalette::Text, WindowText},
    {QPalette::PlaceholderText, GreyText},
    {QPalette::Button, ButtonFace},
    {QPalette::ButtonText, ButtonText},
    {QPalette::Light, Light},
    {QPalette::Midlight, ButtonFace},
    {QPalette::Mid, Mid},
    {QPalette::Dark, Dark},
    {QPalette::Shadow, Shadow},
    {QPalette::BrightText, BrightText},
    {QPalette::Highlight, Highlight},
    {QPalette::HighlightedText, HighlightedText},
    {QPalette::ToolTipBase, ToolTipGround},
    {QPalette::ToolTipText, ToolTipText},
    {QPalette::Link, Link},
    {QPalette::LinkVisited, VisitedLink},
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
