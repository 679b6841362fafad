// X11: the window manager takes the task-bar state from _NET_WM_STATE, which must be on the
// window before it is first mapped, and tells the frame it will draw through
// _NET_FRAME_EXTENTS, which a client may ask for before it maps its window. Other Linux
// platforms (offscreen, Wayland) are left to what Qt knows of them.
#include "platform_window.h"

#include "evdev_letter_rows.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <poll.h>

namespace {

// The atoms of the names, asked all at once: one round trip to the server.
template<std::size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t *connection, const std::array<const char *, N> &names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(qstrlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms;
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
    }
    return atoms;
}

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct FreeReply
{
    void operator()(void *reply) const { free(reply); }
};
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, FreeReply>;

xcb_get_property_cookie_t askProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type, uint32_t length)
{
    return xcb_get_property(connection, 0, window, name, type, 0, length);
}

PropertyReply propertyReply(xcb_connection_t *connection, xcb_get_property_cookie_t cookie)
{
    return PropertyReply(xcb_get_property_reply(connection, cookie, nullptr));
}

// The frame a window manager draws round a window, in device pixels.
struct FrameExtents
{
    uint32_t left, right, top, bottom;
};

// The window's _NET_FRAME_EXTENTS, where the window manager has set them.
std::optional<FrameExtents> frameExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    const PropertyReply reply =
        propertyReply(connection, askProperty(connection, window, extents, XCB_ATOM_CARDINAL, 4));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return FrameExtents{sides[0], sides[1], sides[2], sides[3]};
}

// How long a window manager that claims to answer a frame request is given to set the extents.
constexpr std::chrono::milliseconds kFramePatience{250};

bool setsFrameExtents(const xcb_generic_event_t *event, xcb_window_t window, xcb_atom_t extents)
{
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    return change->window == window && change->atom == extents && change->state == XCB_PROPERTY_NEW_VALUE;
}

// Waits, for kFramePatience at most, until the window manager sets the window's frame extents.
// Qt's own event reader takes every event of Qt's connection, so the change is heard on a
// connection of its own to the display that Qt opened (DISPLAY's: the program takes no -display
// argument), which asks to be told of the window's property changes.
std::optional<FrameExtents> awaitFrameExtents(xcb_window_t window, xcb_atom_t extents)
{
    const auto deadline = std::chrono::steady_clock::now() + kFramePatience;
    xcb_connection_t *watcher = xcb_connect(nullptr, nullptr);
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(watcher, window, XCB_CW_EVENT_MASK, &propertyChanges);
    // Read once the changes are asked for, so that extents set meanwhile are not missed.
    std::optional<FrameExtents> sides = frameExtents(watcher, window, extents);
    pollfd readable{xcb_get_file_descriptor(watcher), POLLIN, 0};
    while (!sides) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(watcher)) {
            if (setsFrameExtents(event, window, extents))
                sides = frameExtents(watcher, window, extents);
            free(event);
            continue;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(watcher)
            || (poll(&readable, 1, int(left.count())) < 0 && errno != EINTR))
            break;
    }
    xcb_disconnect(watcher);
    return sides;
}

} // namespace

// Where Qt is to pick the platform, or is told X11's, the X server that DISPLAY names must
// answer: a connection is opened and closed again before Qt opens its own. A Wayland session,
// or another platform named, is Qt's to open.
std::string PlatformWindow::missingDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() ? qEnvironmentVariableIsSet("WAYLAND_DISPLAY") : !platform.startsWith("xcb"))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return "beam-deflection: there is no display to show its window on, as neither DISPLAY nor WAYLAND_DISPLAY is "
               "set; run it in a graphical desktop session.";
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool opened = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (opened)
        return {};
    return "beam-deflection: the display \"" + display.toStdString()
           + "\" that DISPLAY names cannot be opened; run it in a graphical desktop session, or set DISPLAY to "
             "a running X server's display.";
}

// The window manager's list of what it supports, asked together with the frame, tells whether
// an answer will come at all.
struct PlatformWindow::FrameRequest::Pending
{
    xcb_connection_t *connection;
    xcb_window_t window;
    xcb_atom_t request;
    xcb_atom_t extents;
    xcb_get_property_cookie_t supported;
};

PlatformWindow::FrameRequest::FrameRequest(QWidget *window)
    : m_window(window)
{
    const auto native = xcb_window_t(window->winId());
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;

    // The names and the root window in one round trip, then the request and the question of
    // support go out together; neither answer is waited for here.
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection, native);
    const auto [request, extents, supported] = internAtoms<3>(
        connection, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTED"});
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, treeCookie, nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    free(tree);
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || supported == XCB_ATOM_NONE
        || root == XCB_WINDOW_NONE) {
        m_margins = QMargins();
        return;
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    m_pending.reset(new Pending{connection, native, request, extents,
                                askProperty(connection, root, supported, XCB_ATOM_ATOM, 1024)});
    xcb_flush(connection);
}

PlatformWindow::FrameRequest::~FrameRequest()
{
    if (m_pending)
        xcb_discard_reply(m_pending->connection, m_pending->supported.sequence);
}

QMargins PlatformWindow::FrameRequest::margins()
{
    if (m_margins)
        return *m_margins;
    if (!m_pending) {
        m_margins = m_window->windowHandle()->frameMargins();
        return *m_margins;
    }
    const std::unique_ptr<Pending> pending = std::move(m_pending);
    xcb_connection_t *connection = pending->connection;
    m_margins = QMargins();

    const PropertyReply supported = propertyReply(connection, pending->supported);
    if (!supported || supported->format != 32)
        return *m_margins;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
    if (std::find(atoms, atoms + count, pending->request) == atoms + count)
        return *m_margins;

    // The window manager answers by setting the property, most often before this is asked.
    std::optional<FrameExtents> sides = frameExtents(connection, pending->window, pending->extents);
    if (!sides)
        sides = awaitFrameExtents(pending->window, pending->extents);
    if (sides) {
        const qreal ratio = m_window->windowHandle()->devicePixelRatio();
        auto logical = [ratio](uint32_t side) { return qCeil(side / ratio); };
        m_margins = QMargins(logical(sides->left), logical(sides->top), logical(sides->right), logical(sides->bottom));
    }
    return *m_margins;
}

void PlatformWindow::keepOffTaskBar(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto [state, skipTaskBar] = internAtoms<2>(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"});
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), state, XCB_ATOM_ATOM,
                        32, 1, &skipTaskBar);
    xcb_flush(connection);
}

const std::array<PlatformWindow::LetterRow, 3> &PlatformWindow::letterRows()
{
    return kEvdevLetterRows;
}
