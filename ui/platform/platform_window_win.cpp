// Windows. The shell gives a task-bar button to every visible top-level window without an
// owner, unless it is a tool window, which would also shrink the title bar; so the window is
// owned by a hidden window of its own. Qt sets a window's owner from its transient parent each
// time it shows it, so the ownership goes through Qt rather than straight to Win32. The frame
// is the one the system gives the native window, which exists, sized, before it is shown. Other
// platforms that run on Windows (offscreen) are left alone.
#include "platform_window.h"

#include "frame_at_once.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <string>

#include <windows.h>

// Windows always has its desktop to show the window on.
std::string PlatformWindow::missingDisplay()
{
    return {};
}

void PlatformWindow::keepOffTaskBar(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    window->winId();
    QWindow *handle = window->windowHandle();
    if (!handle)
        return;

    auto *owner = new QWindow;
    owner->create();
    handle->setTransientParent(owner);
    QObject::connect(window, &QObject::destroyed, [owner] { delete owner; });

    // Qt ends the program when the last window without a transient parent closes, which this
    // window no longer is: its closing ends the program instead.
    QObject::connect(handle, &QWindow::visibleChanged, owner, [](bool visible) {
        if (!visible && QGuiApplication::quitOnLastWindowClosed())
            QCoreApplication::quit();
    });
}

QMargins PlatformWindow::systemFrameMargins(QWidget *window)
{
    const auto native = HWND(window->winId());
    QWindow *handle = window->windowHandle();
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return handle->frameMargins();

    // Qt 6.4 scales the frame's margins to logical pixels wrongly on a scaled screen (at 150 %
    // it reports a border of -1 where the system draws 3 device pixels), so the window would
    // be zoomed and placed for a frame narrower than its own; the system's rectangles say.
    RECT outer;
    RECT client;
    POINT clientOrigin{0, 0};
    if (!GetWindowRect(native, &outer) || !GetClientRect(native, &client) || !ClientToScreen(native, &clientOrigin))
        return handle->frameMargins();
    const qreal ratio = handle->devicePixelRatio();
    auto logical = [ratio](LONG side) { return qCeil(qMax(LONG(0), side) / ratio); };
    return QMargins(logical(clientOrigin.x - outer.left), logical(clientOrigin.y - outer.top),
                    logical(outer.right - clientOrigin.x - client.right),
                    logical(outer.bottom - clientOrigin.y - client.bottom));
}

// The executable carries the icon for the shell; the title bar shows none.
void PlatformWindow::showProgramIcon(QWidget *)
{
}

// Windows gives the keyboard's scan codes of set 1.
const std::array<PlatformWindow::LetterRow, 3> &PlatformWindow::letterRows()
{
    static constexpr std::array<LetterRow, 3> rows = {{{0x10, "QWERTYUIOP"}, {0x1E, "ASDFGHJKL"}, {0x2C, "ZXCVBNM"}}};
    return rows;
}
