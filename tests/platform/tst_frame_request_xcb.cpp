// How long the window waits for an X11 window manager's frame, on a bare screen where the test
// plays the window manager: one that never said it answers frame requests is not waited for,
// one that did is heard as soon as it sets the extents, and one that does not set them in time
// leaves the window placed for no frame after a quarter of a second, never longer. Runs under
// x11-desktop --bare.
#include "platform_window.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The extents the window manager sets: left, right, top, bottom.
constexpr std::array<uint32_t, 4> kExtents = {4, 5, 23, 6};

// A window manager on a connection of its own: it says whether it answers frame requests, and
// answers the next one, on a thread of its own while the test waits, after a time it is given.
class PlayedWindowManager
{
public:
    explicit PlayedWindowManager(bool answersFrameRequests)
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root)
        , m_request(atom("_NET_REQUEST_FRAME_EXTENTS"))
        , m_extents(atom("_NET_FRAME_EXTENTS"))
        , m_supported(atom("_NET_SUPPORTED"))
    {
        if (answersFrameRequests)
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, m_supported, XCB_ATOM_ATOM, 32, 1,
                                &m_request);
        else
            xcb_delete_property(m_connection, m_root, m_supported);
        // A frame request goes to the root window for whoever is told of its children's changes.
        const uint32_t childChanges = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &childChanges);
        sync();
    }
    ~PlayedWindowManager()
    {
        if (m_answering.joinable())
            m_answering.join();
        xcb_delete_property(m_connection, m_root, m_supported);
        xcb_disconnect(m_connection);
    }
    PlayedWindowManager(const PlayedWindowManager &) = delete;
    PlayedWindowManager &operator=(const PlayedWindowManager &) = delete;

    // Sets the extents on the window of the next frame request, `after` it came.
    void answerNextRequest(std::chrono::milliseconds after)
    {
        m_answering = std::thread([this, after] {
            while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
                const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
                const bool request = (event->response_type & 0x7F) == XCB_CLIENT_MESSAGE && message->type == m_request;
                const xcb_window_t window = message->window;
                free(event);
                if (!request)
                    continue;
                std::this_thread::sleep_for(after);
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_extents, XCB_ATOM_CARDINAL, 32, 4,
                                    kExtents.data());
                sync();
                return;
            }
        });
    }

    bool extentsSet(const QWidget &window) const
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, xcb_window_t(window.winId()), m_extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr);
        const bool set = reply && xcb_get_property_value_length(reply) == 16;
        free(reply);
        return set;
    }

private:
    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }
    // Waits until the server has done what was asked of it.
    void sync() const { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_request;
    xcb_atom_t m_extents;
    xcb_atom_t m_supported;
    std::thread m_answering;
};

} // namespace

class TestFrameRequestXcb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void frameRequest_data();
    void frameRequest();
};

void TestFrameRequestXcb::frameRequest_data()
{
    QTest::addColumn<bool>("answersFrameRequests");
    QTest::addColumn<int>("answerAfterMs"); // -1: never
    QTest::addColumn<bool>("answeredBeforeAsked");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<bool>("waitsItsPatience");

    const QMargins told(4, 23, 5, 6); // left, top, right, bottom
    QTest::newRow("no window manager that answers") << false << -1 << false << QMargins() << false;
    QTest::newRow("answered before the margins are asked") << true << 0 << true << told << false;
    QTest::newRow("answered while the margins are awaited") << true << 30 << false << told << false;
    QTest::newRow("answered too late") << true << 1000 << false << QMargins() << true;
    QTest::newRow("never answered") << true << -1 << false << QMargins() << true;
}

void TestFrameRequestXcb::frameRequest()
{
    QFETCH(bool, answersFrameRequests);
    QFETCH(int, answerAfterMs);
    QFETCH(bool, answeredBeforeAsked);
    QFETCH(QMargins, margins);
    QFETCH(bool, waitsItsPatience);

    PlayedWindowManager manager(answersFrameRequests);
    if (answerAfterMs >= 0)
        manager.answerNextRequest(std::chrono::milliseconds(answerAfterMs));
    QWidget window;
    window.setFixedSize(300, 200);
    PlatformWindow::FrameRequest request(&window);
    if (answeredBeforeAsked)
        QTRY_VERIFY(manager.extentsSet(window));

    QElapsedTimer waited;
    waited.start();
    QCOMPARE(request.margins(), margins);
    if (waitsItsPatience) {
        QVERIFY2(waited.elapsed() >= 250, qPrintable(QString::number(waited.elapsed())));
        QVERIFY2(waited.elapsed() < 1000, qPrintable(QString::number(waited.elapsed())));
    } else {
        QVERIFY2(waited.elapsed() < 250, qPrintable(QString::number(waited.elapsed())));
    }
}

QTEST_MAIN(TestFrameRequestXcb)
#include "tst_frame_request_xcb.moc"
