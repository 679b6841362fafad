// Start-up probe: the program's own start-up, up to the first painted frame of Form_def: the
// display checked, then the application and the window, as the program's main does.
#include "application.h"
#include "first_paint.h"
#include "main_window.h"
#include "platform_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!PlatformWindow::missingDisplay().empty())
        return 1;
    QApplication app(argc, argv);
    setUpApplication();
    Form_def window;
    FirstPaintReporter reporter(&window);
    window.show();
    return app.exec();
}
