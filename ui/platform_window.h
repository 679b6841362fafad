// What the window needs of the desktop that Qt offers no portable call for. One source file
// per windowing system implements it; CMake picks the one for the platform being built.
#pragma once

#include <QMargins>

#include <array>

class QWidget;

namespace PlatformWindow {

// Gives the top-level window no task-bar button. Called once, before the window is first mapped.
void keepOffTaskBar(QWidget *window);

// The margins, in the window's logical pixels, that the frame will add around the client area
// of the top-level window: its borders and its title bar. Asked once, before the window is
// first mapped, so that the window can be sized and placed for them before it appears. The
// window gets its native window if it has none yet. Zero where the platform does not tell.
QMargins frameMargins(QWidget *window);

// Hands the top-level window the program's own icon where the desktop shows a window's icon
// (the window manager's title bar and task switchers on Linux). On Windows the title bar of the
// fixed dialog frame stays without one.
void showProgramIcon(QWidget *window);

// The three rows of letters of a QWERTY keyboard by their keys' native scan codes, which say
// where a key is whatever layout is active: each row's letters, left to right, have consecutive
// codes from its first.
struct LetterRow
{
    quint32 firstScanCode;
    const char *letters;
};
const std::array<LetterRow, 3> &letterRows();

} // namespace PlatformWindow
