// One row a class: the interface of its own, or the toolkit's widget interface with another
// role, which keeps every other answer of it (name, description, children, state).
#include "accessible_factory.h"

#include "accessible_caption.h"
#include "accessible_group.h"
#include "accessible_support_list.h"
#include "accessible_text_box.h"
#include "caption_label.h"
#include "control_note.h"
#include "group_frame.h"
#include "main_window.h"
#include "result_announcement.h"
#include "support_list.h"
#include "text_box.h"

#include <QAccessibleWidget>

namespace {

template<typename Interface, typename Widget>
QAccessibleInterface *ownInterface(QObject *object)
{
    return new Interface(static_cast<Widget *>(object));
}

template<QAccessible::Role role>
QAccessibleInterface *toolkitsWithRole(QObject *object)
{
    return new QAccessibleWidget(static_cast<QWidget *>(object), role);
}

struct InterfaceOf
{
    const QMetaObject *widgetClass;
    QAccessibleInterface *(*create)(QObject *object);
};

const InterfaceOf kInterfaces[] = {
    // Qt presents a top-level QWidget as a plain client area, which AT-SPI calls a "filler": the
    // window is the application's frame, with its title as its name.
    {&Form_def::staticMetaObject, toolkitsWithRole<QAccessible::Window>},
    {&GroupFrame::staticMetaObject, ownInterface<AccessibleGroup, GroupFrame>},
    {&CaptionLabel::staticMetaObject, ownInterface<AccessibleCaption, CaptionLabel>},
    {&TextBox::staticMetaObject, ownInterface<AccessibleTextBox, TextBox>},
    {&SupportList::staticMetaObject, ownInterface<AccessibleSupportList, SupportList>},
    // A notification, which a screen reader speaks as it becomes showing.
    {&ResultAnnouncer::staticMetaObject, toolkitsWithRole<QAccessible::Notification>},
    {&ControlNote::staticMetaObject, toolkitsWithRole<QAccessible::ToolTip>},
};

} // namespace

QAccessibleInterface *createAccessibleInterface(const QString &className, QObject *object)
{
    for (const InterfaceOf &kind : kInterfaces)
        if (className == QLatin1String(kind.widgetClass->className()) && kind.widgetClass->cast(object))
            return kind.create(object);
    return nullptr;
}
