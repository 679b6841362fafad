/*
 * Extends the toolkit's relations with the frame's heading as its label, but only when the
 * requested mask includes Label and the frame has a heading.
 */
#include "accessible_group.h"

#include "caption_label.h"
#include "group_frame.h"

AccessibleGroup::AccessibleGroup(GroupFrame *frame)
    : QAccessibleWidget(frame, QAccessible::Grouping)
{
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleGroup::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    CaptionLabel *heading = static_cast<GroupFrame *>(widget())->heading();
    if ((match & QAccessible::Label) && heading)
        related.append({QAccessible::queryAccessibleInterface(heading), QAccessible::Label});
    return related;
}
