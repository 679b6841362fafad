// Entry of the beam deflection calculator: shows the one window and runs the event loop
// until it is closed.
#include "application.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    Form_def window;
    window.show();
    return app.exec();
}
