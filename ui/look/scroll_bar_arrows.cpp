// Fusion draws a scroll bar's arrow at most 8 pixels (at 96 dots per inch) across, within the
// button less its one-pixel inner line. The arrow here fills four fifths of that room's depth
// along the bar, with sides at 45 degrees and at most three quarters of the room across, in
// rows of whole device pixels.
#include "scroll_bar_arrows.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kFusionArrowSize = 8; // pixels at 96 dots per inch

// Rows of the arrow, in device pixels, pointing along `pointsBack` (up or left) or forward.
void fillArrow(QPainter &painter, const QRectF &room, Qt::Orientation orientation, bool pointsBack,
               const QColor &colour)
{
    const qreal along = orientation == Qt::Vertical ? room.height() : room.width();
    const qreal across = orientation == Qt::Vertical ? room.width() : room.height();
    const int rows = qMax(2, qMin(qRound(along * 0.8), int((across * 0.75 + 1) / 2)));
    const QPointF centre = room.center();
    for (int row = 0; row < rows; ++row) {
        const int fromTip = pointsBack ? row : rows - 1 - row;
        const int span = 1 + 2 * fromTip;
        const int alongAt = int(std::floor((orientation == Qt::Vertical ? centre.y() : centre.x()) - rows / 2.0)) + row;
        const int acrossAt =
            int(std::floor((orientation == Qt::Vertical ? centre.x() : centre.y()) - span / 2.0 + 0.5));
        if (orientation == Qt::Vertical)
            painter.fillRect(QRect(acrossAt, alongAt, span, 1), colour);
        else
            painter.fillRect(QRect(alongAt, acrossAt, 1, span), colour);
    }
}

} // namespace

void drawLegibleArrows(const QStyle &style, const QStyleOptionSlider &bar, QPainter &painter, const QWidget *widget)
{
    const qreal dpi = widget ? widget->logicalDpiY() : 96;
    const int fusionArrow = int(kFusionArrowSize * dpi / 96);
    const QColor colour = bar.palette.color(QPalette::ButtonText);
    for (const QStyle::SubControl part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        if (!(bar.subControls & part))
            continue;
        const QRect room = style.subControlRect(QStyle::CC_ScrollBar, &bar, part, widget).adjusted(1, 1, -1, -1);
        if (room.isEmpty() || qMin(room.width(), room.height()) >= fusionArrow)
            continue;
        bool pointsBack = part == QStyle::SC_ScrollBarSubLine;
        if (bar.orientation == Qt::Horizontal && bar.direction == Qt::RightToLeft)
            pointsBack = !pointsBack;
        // Painted in device pixels: the world transform undoes the device's own scaling.
        painter.save();
        const qreal ratio = painter.device()->devicePixelRatioF();
        const QRectF device = (painter.worldTransform() * QTransform::fromScale(ratio, ratio)).mapRect(QRectF(room));
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        fillArrow(painter, device, bar.orientation, pointsBack, colour);
        painter.restore();
    }
}
