// A frame of the window: a single border around one group of controls, transparent inside, and
// their parent. To a screen reader it is a grouping that holds them, named by its heading where
// it has one, so that the focus moving into the frame tells which group a control is in: the
// two frames of results repeat the same captions.
#pragma once

#include <QFrame>
#include <QPointer>

class CaptionLabel;

class GroupFrame : public QFrame
{
    Q_OBJECT

public:
    explicit GroupFrame(QWidget *parent = nullptr);

    // The caption at the frame's top that names the group; it labels the frame, whose name is
    // its text.
    CaptionLabel *heading() const { return m_heading; }
    void setHeading(CaptionLabel *heading);

private:
    QPointer<CaptionLabel> m_heading;
};
