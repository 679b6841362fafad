// What the window needs of the desktop that Qt offers no portable call for. One source file
// per windowing system implements it; CMake picks the one for the platform being built.
#pragma once

class QWidget;

namespace PlatformWindow {

// Gives the top-level window no task-bar button. Called once, before the window is first mapped.
void keepOffTaskBar(QWidget *window);

} // namespace PlatformWindow
