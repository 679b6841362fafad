// Windowing systems with no implementation of their own (Wayland alone, macOS): what Qt knows
// portably. The window keeps its task-bar entry, and the frame is what Qt can tell before the
// window is shown, often nothing, so the window is placed for its client area alone.
#include "platform_window.h"

#include <QIcon>
#include <QWidget>
#include <QWindow>

void PlatformWindow::keepOffTaskBar(QWidget *)
{
}

QMargins PlatformWindow::frameMargins(QWidget *window)
{
    window->winId();
    return window->windowHandle()->frameMargins();
}

void PlatformWindow::showProgramIcon(QWidget *window)
{
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/" BEAM_DEFLECTION_APP_ID ".svg")));
}
