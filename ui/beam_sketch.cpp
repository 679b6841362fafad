// The sketch is one table of elements in the design's stacking order, topmost first, drawn
// from the bottom up so that an earlier element lies over a later one where they cross.
#include "beam_sketch.h"

#include "window_style.h"

#include <QPainter>

namespace {

enum class ElementKind { Line, Circle, Label, Panel };

constexpr DesignColor kDefaultLine = SystemColor::WindowText;
constexpr DesignColor kDarkRed = 0x00000040;
constexpr DesignColor kRed = 0x000000FF;
constexpr DesignColor kBlack = 0x00000000;
constexpr DesignColor kLightGrey = 0x00C0C0C0;

struct SketchElement
{
    const char *name;
    ElementKind kind;
    int a, b, c, d;     // twips: a line from (a, b) to (c, d); a box at (a, b) of size c × d
    DesignColor colour; // of a line, an outline or a text
    DesignColor fill;   // of the panel
    Qt::Alignment alignment;
    const char *text; // UTF-8
};

constexpr auto L = ElementKind::Line;
constexpr auto kRight = Qt::AlignRight;

// clang-format off
const SketchElement kElements[] = {
    {"Line28", L, 1920, 6600, 3240, 6840, kRed, 0, {}, nullptr},
    {"Line27", L, 1920, 5880, 5040, 5880, kDefaultLine, 0, {}, nullptr},
    {"Line26", L, 5040, 5880, 3480, 6000, kRed, 0, {}, nullptr},
    {"Line3", L, 2160, 5160, 3600, 5400, kRed, 0, {}, nullptr},
    {"Line2", L, 4920, 5160, 3480, 5400, kRed, 0, {}, nullptr},
    {"Line1", L, 1920, 5880, 3480, 6000, kRed, 0, {}, nullptr},
    {"Label4(5)", ElementKind::Label, 2280, 6240, 495, 255, SystemColor::ButtonText, 0, kRight, " L"},
    {"Label4(4)", ElementKind::Label, 3240, 5520, 375, 255, SystemColor::ButtonText, 0, kRight, " L"},
    {"Label4(3)", ElementKind::Label, 3360, 4800, 375, 255, SystemColor::ButtonText, 0, kRight, " L"},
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
    {"Label4(2)", ElementKind::Label, 4320, 6600, 855, 495, SystemColor::ButtonText, 0, kRight, " کنسول"},
    {"Line13", L, 1920, 6360, 1920, 6840, kDefaultLine, 0, {}, nullptr},
    {"Line12", L, 1920, 6600, 3360, 6600, kBlack, 0, {}, nullptr},
    {"Label4(1)", ElementKind::Label, 5280, 5760, 855, 495, SystemColor::ButtonText, 0, kRight, " گيردار"},
    {"Line11", L, 5040, 5640, 5040, 6120, kDefaultLine, 0, {}, nullptr},
    {"Line10", L, 1920, 5640, 1920, 6120, kDefaultLine, 0, {}, nullptr},
    {"Line9", L, 1920, 4680, 5040, 4680, kDefaultLine, 0, {}, nullptr},
    {"Label4(0)", ElementKind::Label, 5400, 5040, 855, 495, SystemColor::ButtonText, 0, Qt::AlignHCenter, "ساده"},
    {"Line8", L, 4800, 5400, 5280, 5400, kDefaultLine, 0, {}, nullptr},
    {"Line6(1)", L, 5040, 5160, 4800, 5400, kDefaultLine, 0, {}, nullptr},
    {"Line7(1)", L, 5040, 5160, 5280, 5400, kDefaultLine, 0, {}, nullptr},
    {"Shape2(1)", ElementKind::Circle, 4920, 5040, 255, 135, kDefaultLine, 0, {}, nullptr},
    {"Line7(0)", L, 2040, 5160, 2280, 5400, kDefaultLine, 0, {}, nullptr},
    {"Line6(0)", L, 2040, 5160, 1800, 5400, kDefaultLine, 0, {}, nullptr},
    {"Line5(0)", L, 1800, 5400, 2280, 5400, kDefaultLine, 0, {}, nullptr},
    {"Shape2(0)", ElementKind::Circle, 1920, 5040, 255, 135, kDefaultLine, 0, {}, nullptr},
    {"Line4(0)", L, 2040, 5160, 5040, 5160, kDarkRed, 0, {}, nullptr},
    {"Shape1", ElementKind::Panel, 1560, 4680, 4815, 2535, kBlack, kLightGrey, {}, nullptr},
};
// clang-format on

constexpr qreal kPanelCornerRadius = 8; // pixels

QPoint pixelPoint(int xTwips, int yTwips)
{
    return QPoint(twipsToPixels(xTwips), twipsToPixels(yTwips));
}

QRect boxOf(const SketchElement &element)
{
    if (element.kind == ElementKind::Line)
        return QRect(pixelPoint(element.a, element.b), pixelPoint(element.c, element.d)).normalized();
    return twipsRect(element.a, element.b, element.c, element.d);
}

// The raster engine puts an aliased stroke at integer coordinates over the pixel right of and
// below them, so a pen one pixel wide covers its pixel at scale 1; scaled by `ratio` device
// pixels to the design pixel, it would straddle the pixel's top-left edge. Shifting it by this
// much, in design pixels, puts it over the design pixel's own device pixels.
qreal strokeShift(qreal ratio)
{
    return 0.5 - 0.5 / ratio;
}

QPen onePixelPen(DesignColor colour)
{
    QPen pen(designColor(colour), 1);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

void drawElement(QPainter &painter, const SketchElement &element)
{
    const QRect box = boxOf(element);
    const qreal shift = strokeShift(painter.device()->devicePixelRatioF() * painter.transform().m11());
    const QPointF onPixels(shift, shift);
    switch (element.kind) {
    case ElementKind::Line:
        painter.setPen(onePixelPen(element.colour));
        painter.drawLine(pixelPoint(element.a, element.b) + onPixels, pixelPoint(element.c, element.d) + onPixels);
        break;
    case ElementKind::Circle: {
        // The circle's diameter is the box's smaller side, centred in the box.
        const int diameter = qMin(box.width(), box.height());
        // An aliased outline of a w × h rectangle covers w + 1 by h + 1 pixels.
        const QRect circle(box.left() + (box.width() - diameter) / 2, box.top() + (box.height() - diameter) / 2,
                           diameter - 1, diameter - 1);
        painter.setPen(onePixelPen(element.colour));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(circle).translated(onPixels));
        break;
    }
    case ElementKind::Label:
        painter.setPen(designColor(element.colour));
        drawCaption(painter, box, QString::fromUtf8(element.text), element.alignment);
        break;
    case ElementKind::Panel:
        // The border lies inside the rectangle; the rounded corners are smoothed.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(onePixelPen(element.colour));
        painter.setBrush(designColor(element.fill));
        painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), kPanelCornerRadius, kPanelCornerRadius);
        painter.restore();
        break;
    }
}

} // namespace

BeamSketch::BeamSketch(const DesignZoom &zoom, QWidget *parent)
    : QWidget(parent)
    , m_zoom(zoom)
{
    setObjectName(QStringLiteral("BeamSketch"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QStringLiteral("Sketch of the support conditions: simple supports, both ends fixed, cantilever"));
    setFont(designFont(Face::ArialUnicode, 9.75));

    QRect bounds;
    for (const SketchElement &element : kElements)
        bounds |= boxOf(element).adjusted(0, 0, 1, 1);
    setGeometry(m_zoom.map(bounds));
}

void BeamSketch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(-pos());
    painter.scale(m_zoom.factor(), m_zoom.factor());
    for (auto element = std::rbegin(kElements); element != std::rend(kElements); ++element)
        drawElement(painter, *element);
}
