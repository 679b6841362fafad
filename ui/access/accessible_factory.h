// The one accessibility factory of the window, which the application's set-up installs before the
// first widget is made (Qt keeps the interface it handed out first for each widget): the
// interface a screen reader gets for each of the window's own widget classes. Every other widget
// keeps the toolkit's.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// For QAccessible::installFactory: the interface of `object` where `className`, its class or one
// of its base classes, is one of the window's own, else none.
QAccessibleInterface *createAccessibleInterface(const QString &className, QObject *object);
