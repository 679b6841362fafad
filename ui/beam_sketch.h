// The fixed sketch of the three support conditions, drawn on the window below its captions.
#pragma once

#include <QWidget>

class BeamSketch : public QWidget
{
    Q_OBJECT

public:
    explicit BeamSketch(QWidget *parent = nullptr);
};
