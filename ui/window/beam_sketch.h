// The fixed sketch of the three support conditions that List1 offers, top to bottom: a
// simply supported beam, a beam fixed at both ends and a cantilever, each with its deflected
// shape in red. It never changes, takes no focus and ignores the mouse.
#pragma once

#include "design_zoom.h"

#include <QWidget>

class BeamSketch : public QWidget
{
    Q_OBJECT

public:
    // Drawn in design pixels, zoomed as the window is.
    explicit BeamSketch(const DesignZoom &zoom, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DesignZoom m_zoom;
};
