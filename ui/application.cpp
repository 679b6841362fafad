// Everything the window needs of the application as a whole is set here, explicitly, rather
// than on first use by whichever control happens to be made first.
#include "application.h"

#include "accessible_factory.h"
#include "design_fonts.h"
#include "fixed_style.h"
#include "toolkit_translation.h"

#include <QAccessible>
#include <QApplication>

void setUpApplication()
{
    // Lets the desktop find the program's entry, and with it the name and icon it shows for
    // the window in switchers and docks.
    QGuiApplication::setDesktopFileName(QStringLiteral(BEAM_DEFLECTION_APP_ID));
    installToolkitTranslation();
    // The window is a fixed design: it looks the same whatever style the desktop picks.
    QApplication::setStyle(new FixedStyle);
    addBundledFaces();
    QAccessible::installFactory(createAccessibleInterface);
}
