// What the window needs of the desktop that Qt offers no portable call for. One source file
// per windowing system implements it; CMake picks the one for the platform being built.
#pragma once

#include <QMargins>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace PlatformWindow {

// Why the window cannot be shown, where that is known before the application is made: the
// toolkit ends the process with an abort when it finds no display to open. A sentence for the
// terminal that says what is missing and how to run the program; empty where nothing is missing
// or the platform cannot tell beforehand.
std::string missingDisplay();

// Gives the top-level window no task-bar button. Called once, before the window is first mapped.
void keepOffTaskBar(QWidget *window);

// The margins, in the window's logical pixels, that the frame will add around the client area
// of the top-level window: its borders and its title bar. Asked before the window is first
// mapped, so that the window can be sized and placed for them before it appears; the question
// goes out when the request is made and the answer is waited for only when margins() is first
// called, so that the window can build its controls meanwhile (an X11 window manager answers
// through the server). The window gets its native window if it has none yet, so its flags and
// fixed size must be set before. Zero where the platform does not tell, and where an X11 window
// manager that claims to answer has not done so a quarter of a second after margins() asked.
class FrameRequest
{
public:
    explicit FrameRequest(QWidget *window);
    ~FrameRequest();
    FrameRequest(const FrameRequest &) = delete;
    FrameRequest &operator=(const FrameRequest &) = delete;

    QMargins margins();

private:
    struct Pending; // what the windowing system's answer is awaited with
    QWidget *m_window;
    std::unique_ptr<Pending> m_pending;
    std::optional<QMargins> m_margins;
};

// Hands the top-level window the program's own icon where the desktop shows a window's icon
// (the window manager's title bar and task switchers on Linux; program_icon.cpp, for every
// system but Windows). On Windows the title bar of the fixed dialog frame stays without one.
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
