// Hears what a screen reader would be told while it lives: every accessibility event, with the
// name, role, description and text of its control (or of the control's child it is about) as
// they were when the event was sent. Widgets send no events until a screen reader turns
// accessibility on, which on the offscreen platform nothing does; the spy turns it on through the
// platform's accessibility, as the AT-SPI bridge does when Orca starts.
#pragma once

#include <QAccessible>
#include <QList>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

class AccessibleEventSpy
{
public:
    struct Told
    {
        QAccessible::Event type;
        QObject *object;
        QString name;
        QString text;
        int child = -1; // the child of the object the event is about, if any
        QAccessible::Role role = QAccessible::NoRole;
        QString description;
    };

    AccessibleEventSpy()
    {
        s_current = this;
        QAccessible::installUpdateHandler(&hear);
        platform()->setActive(true);
    }
    ~AccessibleEventSpy()
    {
        platform()->setActive(m_wasActive);
        QAccessible::installUpdateHandler(nullptr);
        s_current = nullptr;
    }
    AccessibleEventSpy(const AccessibleEventSpy &) = delete;
    AccessibleEventSpy &operator=(const AccessibleEventSpy &) = delete;

    // The last event of a type, or none.
    const Told *last(QAccessible::Event type) const
    {
        for (auto told = events.crbegin(); told != events.crend(); ++told)
            if (told->type == type)
                return &*told;
        return nullptr;
    }

    QList<Told> events;

private:
    static QPlatformAccessibility *platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static void hear(QAccessibleEvent *event)
    {
        Told told{event->type(), event->object(), {}, {}, event->child(), QAccessible::NoRole, {}};
        if (QAccessibleInterface *accessible = event->accessibleInterface()) {
            told.name = accessible->text(QAccessible::Name);
            told.role = accessible->role();
            told.description = accessible->text(QAccessible::Description);
            if (QAccessibleTextInterface *text = accessible->textInterface())
                told.text = text->text(0, text->characterCount());
        }
        s_current->events.append(told);
    }

    const bool m_wasActive = QAccessible::isActive();
    static inline AccessibleEventSpy *s_current = nullptr;
};
