// Entry of the beam deflection calculator: answers --help and --version, makes sure there is a
// display to show the window on, then shows the one window and runs the event loop until it is
// closed.
#include "application.h"
#include "command_line.h"
#include "main_window.h"
#include "platform_window.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerCommandLine(argc, argv, stdout, stderr))
        return *status;
    // Without a display the toolkit would end the process with an abort and a core dump.
    if (const std::string missing = PlatformWindow::missingDisplay(); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    setUpApplication();
    Form_def window;
    window.show();
    return app.exec();
}
