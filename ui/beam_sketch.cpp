// The sketch is one table of elements in the design's stacking order, topmost first, drawn
// from the bottom up so that an earlier element lies over a later one where they cross.
#include "beam_sketch.h"

#include "caption_text.h"
#include "classic_palette.h"
#include "design_fonts.h"
#include "sketch_design.h"

#include <QPainter>

using namespace SketchDesign;

namespace {

QPoint pixelPoint(int xTwips, int yTwips)
{
    return QPoint(twipsToPixels(xTwips), twipsToPixels(yTwips));
}

QRect boxOf(const SketchElement &element)
{
    if (element.kind == SketchElementKind::Line)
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
    case SketchElementKind::Line:
        painter.setPen(onePixelPen(element.colour));
        painter.drawLine(pixelPoint(element.a, element.b) + onPixels, pixelPoint(element.c, element.d) + onPixels);
        break;
    case SketchElementKind::Circle: {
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
    case SketchElementKind::Label:
        painter.setPen(designColor(element.colour));
        drawCaption(painter, box, QString::fromUtf8(element.text), element.alignment);
        break;
    case SketchElementKind::Panel:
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
    setAccessibleName(QString::fromUtf8(kAccessibleName));
    setFont(designFont(kFace, kPoints));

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
