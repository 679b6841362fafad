// Windows. The shell gives a task-bar button to every visible top-level window without an
// owner, unless it is a tool window, which would also shrink the title bar; so the window is
// owned by a hidden window of its own. Qt sets a window's owner from its transient parent each
// time it shows it, so the ownership goes through Qt rather than straight to Win32. The frame
// follows from the window's styles, which Qt knows as soon as the native window exists. Other
// platforms that run on Windows (offscreen) are left alone.
#include "platform_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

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

QMargins PlatformWindow::frameMargins(QWidget *window)
{
    window->winId();
    return window->windowHandle()->frameMargins();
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
