// The style the window is drawn in on every platform and desktop theme: Fusion, with the
// design's flat button face and a focus ring that stands out on the dark window.
#pragma once

#include <QProxyStyle>

class DesignStyle : public QProxyStyle
{
    Q_OBJECT

public:
    DesignStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

// Makes DesignStyle the application's style. Call once, before the window is made.
void useDesignStyle();
