// Entry of the beam deflection calculator: shows the one window and runs the event loop
// until it is closed.
#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Form_def window;
    window.show();
    return app.exec();
}
