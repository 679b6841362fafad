// A frame request that is answered when its margins are first wanted, by the system at once.
#include "frame_at_once.h"
#include "platform_window.h"

struct PlatformWindow::FrameRequest::Pending
{
};

PlatformWindow::FrameRequest::FrameRequest(QWidget *window)
    : m_window(window)
{
}

PlatformWindow::FrameRequest::~FrameRequest() = default;

QMargins PlatformWindow::FrameRequest::margins()
{
    if (!m_margins)
        m_margins = systemFrameMargins(m_window);
    return *m_margins;
}
