// What a screen reader is told the program's window is. Qt presents a top-level QWidget as a
// plain client area, which AT-SPI calls a "filler"; Form_def is the application's frame, with
// its title as its name.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// An accessibility factory (QAccessible::installFactory) that answers for Form_def alone.
QAccessibleInterface *accessibleWindow(const QString &className, QObject *object);
