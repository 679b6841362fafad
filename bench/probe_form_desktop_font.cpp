// Start-up probe: Form_def after an empty line laid out in the desktop's font, which is what
// building each text box in that font cost; set beside probe_form, it shows what building
// them in their own face saves.
#include "application.h"
#include "first_paint.h"
#include "main_window.h"

#include <QApplication>
#include <QTextLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    QTextLayout emptyLine(QString(), QApplication::font());
    emptyLine.beginLayout();
    emptyLine.createLine();
    emptyLine.endLayout();
    Form_def window;
    FirstPaintReporter reporter(&window);
    window.show();
    return app.exec();
}
