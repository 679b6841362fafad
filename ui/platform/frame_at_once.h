// For the windowing systems that know a window's frame as soon as its native window exists
// (Windows, and what Qt offers portably): a FrameRequest there asks nothing ahead, and its
// margins are those of systemFrameMargins, which each such system's module defines.
#pragma once

#include <QMargins>

class QWidget;

namespace PlatformWindow {

QMargins systemFrameMargins(QWidget *window);

} // namespace PlatformWindow
