// Renders the window, after one "Design" click with simple supports, to the PNG file named
// on the command line; used on the offscreen platform to make the README's picture.
#include "application.h"
#include "main_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    setUpApplication();
    Form_def window;
    window.show();
    window.findChild<QListWidget *>(QStringLiteral("List1"))->setCurrentRow(0);
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
