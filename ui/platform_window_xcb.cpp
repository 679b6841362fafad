// X11: the window manager takes the task-bar state from _NET_WM_STATE, which must be on the
// window before it is first mapped, and tells the frame it will draw through
// _NET_FRAME_EXTENTS, which a client may ask for before it maps its window. Other Linux
// platforms (offscreen, Wayland) are left to what Qt knows of them.
#include "platform_window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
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

PropertyReply property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                       uint32_t length)
{
    return PropertyReply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, length), nullptr));
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    using TreeReply = std::unique_ptr<xcb_query_tree_reply_t, FreeReply>;
    const TreeReply tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the running window manager answers _NET_REQUEST_FRAME_EXTENTS.
bool answersFrameRequests(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t request)
{
    const PropertyReply supported =
        property(connection, root, internAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 1024);
    if (!supported || supported->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, request) != atoms + count;
}

} // namespace

QMargins PlatformWindow::frameMargins(QWidget *window)
{
    const auto native = xcb_window_t(window->winId());
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return window->windowHandle()->frameMargins();

    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_window_t root = rootOf(connection, native);
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !answersFrameRequests(connection, root, request))
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The window manager answers at once by setting the property; Qt's own event reader has
    // the connection's events, so the property is read until it is there.
    constexpr int kPatienceMs = 250;
    QElapsedTimer waited;
    waited.start();
    do {
        const PropertyReply reply = property(connection, native, extents, XCB_ATOM_CARDINAL, 4);
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
            // left, right, top, bottom, in device pixels
            const auto *sides = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
            const qreal ratio = window->windowHandle()->devicePixelRatio();
            auto logical = [ratio](uint32_t side) { return qCeil(side / ratio); };
            return QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3]));
        }
        QThread::msleep(1);
    } while (waited.elapsed() < kPatienceMs);
    return {};
}

void PlatformWindow::keepOffTaskBar(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), state, XCB_ATOM_ATOM,
                        32, 1, &skipTaskBar);
    xcb_flush(connection);
}

// The same picture as the desktop entry's icon; Qt hands every window manager it in the sizes it
// asks for, from the scalable original.
void PlatformWindow::showProgramIcon(QWidget *window)
{
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/" BEAM_DEFLECTION_APP_ID ".svg")));
}

// The key codes of X11 and Wayland are the kernel's (evdev) codes plus 8.
const std::array<PlatformWindow::LetterRow, 3> &PlatformWindow::letterRows()
{
    static constexpr std::array<LetterRow, 3> rows = {{{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}}};
    return rows;
}
