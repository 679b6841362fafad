// Start-up probe: the program's own start-up, up to the first painted frame of Form_def.
#include "application.h"
#include "first_paint.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    Form_def window;
    FirstPaintReporter reporter(&window);
    window.show();
    return app.exec();
}
