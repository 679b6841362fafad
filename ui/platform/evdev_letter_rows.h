// The letter rows of a QWERTY keyboard (PlatformWindow::letterRows) by the key codes of X11 and
// Wayland, which are the kernel's (evdev) codes plus 8.
#pragma once

#include "platform_window.h"

#include <array>

namespace PlatformWindow {

inline constexpr std::array<LetterRow, 3> kEvdevLetterRows = {{{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}}};

} // namespace PlatformWindow
