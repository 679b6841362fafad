// The toolkit's own texts (the buttons of the error report, the text boxes' context menus) in
// the user's language where the program speaks it: Persian. The window's own texts are fixed
// by its design and never translated.
#pragma once

#include <QLocale>

class QWidget;

// Installs Qt's Persian translation into the application when the locale's first language
// for messages is Persian; true when it did. Call once, after the application object exists.
bool installToolkitTranslation(const QLocale &locale = QLocale::system());

// Gives a widget of the toolkit's own texts (the error report, a box's context menu) the
// direction of the toolkit's language, right to left in Persian, rather than the window's fixed
// left-to-right design that it would inherit.
void readInToolkitDirection(QWidget *widget);
