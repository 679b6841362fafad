// Entry of the beam deflection calculator: shows the one window and runs the event loop
// until it is closed.
#include "design_style.h"
#include "main_window.h"
#include "toolkit_translation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Lets the desktop find the program's entry, and with it the name and icon it shows for
    // the window in switchers and docks.
    QGuiApplication::setDesktopFileName(QStringLiteral(BEAM_DEFLECTION_APP_ID));
    installToolkitTranslation();
    // The window is a fixed design: it looks the same whatever style the desktop picks.
    useDesignStyle();
    Form_def window;
    window.show();
    return app.exec();
}
