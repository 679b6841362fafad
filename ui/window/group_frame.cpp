// Qt tells a plain QFrame to a screen reader as a border, which AT-SPI calls a frame, a window's
// role: here it is a grouping, labelled by its heading both ways.
#include "group_frame.h"

#include "caption_label.h"

#include <QAccessibleWidget>

namespace {

class AccessibleGroup : public QAccessibleWidget
{
public:
    explicit AccessibleGroup(GroupFrame *frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        CaptionLabel *heading = static_cast<GroupFrame *>(widget())->heading();
        if ((match & QAccessible::Label) && heading)
            related.append({QAccessible::queryAccessibleInterface(heading), QAccessible::Label});
        return related;
    }
};

} // namespace

QAccessibleInterface *GroupFrame::accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("GroupFrame"))
        if (auto *frame = qobject_cast<GroupFrame *>(object))
            return new AccessibleGroup(frame);
    return nullptr;
}

GroupFrame::GroupFrame(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void GroupFrame::setHeading(CaptionLabel *heading)
{
    m_heading = heading;
    setAccessibleName(heading->accessibleName());
    heading->setBuddy(this);
}
