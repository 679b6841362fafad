// Windowing systems with no implementation of their own (Wayland alone, macOS): what Qt knows
// portably. The window keeps its task-bar entry, and the frame is what Qt can tell before the
// window is shown, often nothing, so the window is placed for its client area alone.
#include "platform_window.h"

#include "evdev_letter_rows.h"
#include "frame_at_once.h"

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

// Wayland's key codes are X11's. Elsewhere (macOS) the letters' codes do not run in rows, and
// the shortcuts keep the toolkit's own matching.
const std::array<PlatformWindow::LetterRow, 3> &PlatformWindow::letterRows()
{
#ifdef Q_OS_MACOS
    static constexpr std::array<LetterRow, 3> rows = {{{0, ""}, {0, ""}, {0, ""}}};
    return rows;
#else
    return kEvdevLetterRows;
#endif
}
