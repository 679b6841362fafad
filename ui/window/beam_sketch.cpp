// The sketch is one table of elements in the design's stacking order, topmost first, drawn
// from the bottom up so that an earlier element lies over a later one where they cross.
// Strokes are drawn on the design's pixels: the pixels a stroke covers at one device pixel to
// the design pixel, each filled whole at any larger scale, where a scaled pen would leave it
// straddling pixel edges. Straight and 45° strokes keep their shape so, and stay as thick as
// the strokes they meet. The shallow slanted lines (the deflected shapes) would step by whole
// design pixels: at a larger scale they are drawn at the device's resolution instead, one
// device pixel wide between their end points times the scale, so that they step by device
// pixels as a line drawn for the device itself would.
#include "beam_sketch.h"

#include "caption_text.h"
#include "design_fonts.h"
#include "design_qt.h"
#include "sketch_design.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

using namespace SketchDesign;

namespace {

QRect boxOf(const SketchElement &element)
{
    if (element.kind == SketchElementKind::Line)
        return QRect(pixelPoint(element.start), pixelPoint(element.end)).normalized();
    return pixelRect(element.box);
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

// A line neither straight nor at 45°.
bool isShallowSlant(const SketchElement &element)
{
    const int across = qAbs(element.end.x - element.start.x);
    const int down = qAbs(element.end.y - element.start.y);
    return element.kind == SketchElementKind::Line && across != 0 && down != 0 && across != down;
}

// The device pixels of a line one device pixel wide between the device pixels `from` and `to`:
// along its longer side, in each column (or row) the pixel nearest to the line through the two
// pixels' centres.
QList<QRect> thinLinePixels(QPoint from, QPoint to)
{
    const bool steep = qAbs(to.y() - from.y()) > qAbs(to.x() - from.x());
    // Worked along x, with x and y swapped for a steep line.
    QPoint start = steep ? from.transposed() : from;
    QPoint end = steep ? to.transposed() : to;
    if (start.x() > end.x())
        std::swap(start, end);
    const qreal slope = start.x() == end.x() ? 0 : qreal(end.y() - start.y()) / (end.x() - start.x());
    QList<QRect> pixels;
    for (int x = start.x(); x <= end.x(); ++x) {
        const int y = qFloor(start.y() + 0.5 + (x - start.x()) * slope);
        pixels.append(QRect(steep ? QPoint(y, x) : QPoint(x, y), QSize(1, 1)));
    }
    return pixels;
}

// A shallow slant at the device's resolution: its end points times the scale name the device
// pixels it runs between.
void drawThin(QPainter &painter, const SketchElement &element)
{
    const QTransform toDevice = painter.deviceTransform();
    const auto devicePixel = [&toDevice](TwipsPoint point) {
        // A point names the design pixel right of and below it: the device pixel where that
        // one begins, rounded as the runs of design pixels are filled.
        return toDevice.map(QPointF(pixelPoint(point))).toPoint();
    };
    const QList<QRect> pixels = thinLinePixels(devicePixel(element.start), devicePixel(element.end));
    const QTransform fromDevice = toDevice.inverted();
    const QColor colour = designColor(element.colour);
    for (const QRect &pixel : pixels)
        painter.fillRect(fromDevice.mapRect(QRectF(pixel)), colour);
}

// Device pixels to the design pixel.
qreal pixelRatio(const QPainter &painter)
{
    return painter.device()->devicePixelRatioF() * painter.transform().m11();
}

void drawElement(QPainter &painter, const SketchElement &element)
{
    const QRect box = boxOf(element);
    const qreal shift = strokeShift(pixelRatio(painter));
    const QPointF onPixels(shift, shift);
    switch (element.kind) {
    case SketchElementKind::Line:
        painter.setPen(onePixelPen(element.colour));
        painter.drawLine(pixelPoint(element.start) + onPixels, pixelPoint(element.end) + onPixels);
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
        drawCaption(painter, box, QString::fromUtf8(element.text), toQtAlignment(element.alignment));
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

bool isStroke(const SketchElement &element)
{
    return element.kind == SketchElementKind::Line || element.kind == SketchElementKind::Circle;
}

// The design pixels that a stroke covers as the raster engine draws it at one device pixel to the
// design pixel, as runs along each row.
std::vector<QRect> designPixels(const SketchElement &element)
{
    const QRect box = boxOf(element).adjusted(-1, -1, 1, 1);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-box.topLeft());
        drawElement(painter, element);
    }
    std::vector<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            if (qAlpha(image.pixel(x, y)) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(image.pixel(x, y)) != 0)
                ++x;
            runs.emplace_back(box.left() + start, box.top() + y, x - start, 1);
        }
    }
    return runs;
}

// By element, in table order; empty for the elements that are not strokes.
const std::vector<QRect> &strokePixels(std::size_t element)
{
    static const auto pixels = [] {
        std::array<std::vector<QRect>, std::size(kElements)> table;
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (isStroke(kElements[i]))
                table[i] = designPixels(kElements[i]);
        }
        return table;
    }();
    return pixels[element];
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

    setGeometry(m_zoom.map(toQRect(sketchBounds())));
}

void BeamSketch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(-pos());
    painter.scale(m_zoom.factor(), m_zoom.factor());
    // Zoomed below one device pixel to the design pixel, a stroke cannot keep whole pixels,
    // and the pen draws it one device pixel wide.
    const qreal ratio = pixelRatio(painter);
    for (std::size_t i = std::size(kElements); i-- > 0;) {
        const SketchElement &element = kElements[i];
        if (ratio > 1 && isShallowSlant(element)) {
            drawThin(painter, element);
        } else if (ratio >= 1 && isStroke(element)) {
            const QColor colour = designColor(element.colour);
            for (const QRect &run : strokePixels(i))
                painter.fillRect(run, colour);
        } else {
            drawElement(painter, element);
        }
    }
}
