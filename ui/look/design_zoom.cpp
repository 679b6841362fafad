// The zoom and the centred place of the window on its screen.
#include "design_zoom.h"

#include <QtMath>

#include <algorithm>

DesignZoom DesignZoom::toFit(QSize client, QMargins frame, QSize available)
{
    if (client.isEmpty() || available.isEmpty())
        return DesignZoom();
    const qreal across = qreal(available.width() - frame.left() - frame.right()) / client.width();
    const qreal down = qreal(available.height() - frame.top() - frame.bottom()) / client.height();
    // A screen too small for any readable window still gets one, the screen being its limit.
    constexpr qreal kSmallest = 0.25;
    return DesignZoom(std::clamp(std::min(across, down), kSmallest, qreal(1)));
}

bool DesignZoom::fitsWithAnyFrame(QSize client, QSize available)
{
    // More than any desktop's title bar and borders, in logical pixels, at any scale.
    constexpr QMargins kLargestFrame(16, 64, 16, 16);
    return toFit(client, kLargestFrame, available).factor() == 1;
}

int DesignZoom::map(int designPixels) const
{
    return qRound(designPixels * m_factor);
}

QRect DesignZoom::map(const QRect &designRect) const
{
    const QPoint topLeft(map(designRect.left()), map(designRect.top()));
    const QPoint bottomRight(map(designRect.left() + designRect.width()), map(designRect.top() + designRect.height()));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

QRect centredClientArea(QSize client, QMargins frame, const QRect &available)
{
    const QSize outer = client.grownBy(frame);
    const QPoint frameTopLeft = available.topLeft()
                                + QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2);
    return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), client);
}
