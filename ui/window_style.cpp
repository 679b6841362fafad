// Mapping of the design's colours and faces onto what the desktop has.
#include "window_style.h"

#include <QDir>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

namespace {

// The classic desktop's standard scheme, whose desktop blue the design also names.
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
    if (!(value & 0x80000000u))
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

namespace {

// The faces a build carries in its resources, for desktops that lack them (Windows has neither
// Noto face, nor a face with Persian glyphs under Wine). A build for Linux carries none.
bool addBundledFaces()
{
    const QDir faces(QStringLiteral(":/fonts"));
    for (const QString &file : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(file));
    return true;
}

} // namespace

QFont designFont(Face face, qreal points)
{
    static const bool bundledFacesAdded = addBundledFaces();
    Q_UNUSED(bundledFacesAdded);
    QFont font;
    // Arial Unicode MS carries Latin and Arabic script in one face; Noto Sans and Noto Sans
    // Arabic share its proportions between them. MS Sans Serif, a plain UI sans that only
    // shows the typed digits, takes Noto Sans too: every further face costs start-up time.
    // (DejaVu Sans would serve both scripts alone, but its width wraps the captions.)
    if (face == Face::ArialUnicode)
        font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic")});
    else
        font.setFamilies({QStringLiteral("Noto Sans")});
    font.setPixelSize(qRound(points * 96 / 72));
    font.setWeight(QFont::Bold);
    return font;
}

void drawCaption(QPainter &painter, const QRect &rect, const QString &text, Qt::Alignment alignment)
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);

    QTextLayout layout(text, painter.font(), painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    for (qreal y = 0; y < rect.height();) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    layout.draw(&painter, rect.topLeft());
}
