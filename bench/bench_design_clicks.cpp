// What ten thousand "Design" clicks do to the process's resident memory, after 500 that warm up
// the caches, fonts and allocator pools: the figure the window tests no longer bound, since it
// moves with the machine, the allocator and sanitizers.
//
//   bench_design_clicks [clicks]   (default 10000; QT_QPA_PLATFORM defaults to offscreen)
#include "application.h"
#include "main_window.h"
#include "resident_memory.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    Form_def window;
    window.show();
    window.findChild<QListWidget *>(QStringLiteral("List1"))->setCurrentRow(0);
    auto *design = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    const auto click = [&](int times) {
        for (int i = 0; i < times; ++i) {
            design->click();
            QCoreApplication::processEvents();
        }
    };

    click(500);
    const qint64 before = residentBytes();
    click(clicks);
    const qint64 after = residentBytes();
    std::printf("resident memory over %d clicks: %lld KiB before, %lld KiB after, %+lld KiB\n", clicks, before / 1024,
                after / 1024, (after - before) / 1024);
    return 0;
}
