// The style the window is drawn in on every platform and desktop theme: Fusion, with the
// design's flat button face, a focus ring that stands out on the dark window, and scroll-bar
// arrows that stay legible when the window is zoomed down.
#pragma once

#include <QProxyStyle>

class FixedStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FixedStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
