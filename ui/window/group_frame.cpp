// To a screen reader a grouping (AccessibleGroup), labelled by its heading both ways.
#include "group_frame.h"

#include "caption_label.h"

GroupFrame::GroupFrame(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void GroupFrame::setHeading(CaptionLabel *heading)
{
    m_heading = heading;
    heading->setBuddy(this);
}
