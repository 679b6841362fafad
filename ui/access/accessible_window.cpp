// The window keeps every other answer of Qt's own widget interface (its title as its name, its
// controls as children); only its role changes, to the frame that AT-SPI knows.
#include "accessible_window.h"

#include <QAccessibleWidget>
#include <QWidget>

QAccessibleInterface *accessibleWindow(const QString &className, QObject *object)
{
    if (className != QLatin1String("Form_def") || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
}
