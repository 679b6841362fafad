// Start-up probe: the toolkit's floor, a bare QWidget window of Form_def's size.
#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(893, 648);
    FirstPaintReporter reporter(&window);
    window.show();
    return app.exec();
}
