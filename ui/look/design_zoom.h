// How the window fits its screen. Where the design, with the window manager's frame around it,
// would not fit the screen's available area, the whole design is drawn smaller by one factor,
// just enough that it fits; it is never drawn larger. And the window is placed so that its
// frame, not only its client area, is centred.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class DesignZoom
{
public:
    explicit DesignZoom(qreal factor = 1)
        : m_factor(factor)
    {
    }

    // The zoom at which a client area of `client` design pixels, inside `frame`, fits `available`.
    static DesignZoom toFit(QSize client, QMargins frame, QSize available);
    // Whether such a client area fits `available` unzoomed with room to spare for any window
    // manager's frame, so that the zoom is known before the frame is.
    static bool fitsWithAnyFrame(QSize client, QSize available);

    qreal factor() const { return m_factor; }

    // A place or size in design pixels, zoomed to the window's pixels.
    int map(int designPixels) const;
    // Each edge is zoomed and rounded on its own, so that controls which meet in the design
    // still meet.
    QRect map(const QRect &designRect) const;

private:
    qreal m_factor;
};

// The client area of that size, placed so that it and its frame lie centred in `available`.
QRect centredClientArea(QSize client, QMargins frame, const QRect &available);
