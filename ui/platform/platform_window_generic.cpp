// Windowing systems with no implementation of their own (Wayland alone, macOS): what Qt knows
// portably. The window keeps its task-bar entry, and the frame is what Qt can tell before the
// window is shown, often nothing, so the window is placed for its client area alone.
#include "platform_window.h"

#include "frame_at_once.h"
#include "program_icon.h"

#include <QWidget>
#include <QWindow>

#include <string>

// Which display Qt opens is Qt's alone to know here.
std::string PlatformWindow::missingDisplay()
{
    return {};
}

void PlatformWindow::keepOffTaskBar(QWidget *)
{
}

QMargins PlatformWindow::systemFrameMargins(QWidget *window)
{
    window->winId();
    return window->windowHandle()->frameMargins();
}

void PlatformWindow::showProgramIcon(QWidget *window)
{
    window->setWindowIcon(programIcon());
}

// Wayland's key codes are X11's, the kernel's (evdev) codes plus 8. Elsewhere (macOS) the
// letters' codes do not run in rows, and the shortcuts keep the toolkit's own matching.
const std::array<PlatformWindow::LetterRow, 3> &PlatformWindow::letterRows()
{
#ifdef Q_OS_MACOS
    static constexpr std::array<LetterRow, 3> rows = {{{0, ""}, {0, ""}, {0, ""}}};
#else
    static constexpr std::array<LetterRow, 3> rows = {{{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}}};
#endif
    return rows;
}
