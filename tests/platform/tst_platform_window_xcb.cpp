// The window on an X11 desktop with a window manager: the frame it was told of before it was
// mapped is the frame the window manager then draws, and it carries no task-bar entry. Runs
// under x11-desktop, on a screen of its own with openbox, since offscreen has no window manager.
#include "application.h"
#include "main_window.h"
#include "platform_window.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTest>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The 32-bit values of a window's property, as the server holds them now.
std::vector<uint32_t> windowProperty(const QWidget &window, const char *name, xcb_atom_t type)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, xcb_window_t(window.winId()), atom(name), type, 0, 64),
        nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto *begin = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        values.assign(begin, begin + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

} // namespace

class TestPlatformWindowXcb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        setUpApplication();
        QVERIFY(atom("_NET_SUPPORTING_WM_CHECK") != XCB_ATOM_NONE);
    }

    void frameToldBeforeMappingIsTheFrameDrawn()
    {
        Form_def window;
        const QMargins told = PlatformWindow::FrameRequest(&window).margins();
        // openbox draws a border round the window and a title bar above it.
        QVERIFY(told.top() > told.bottom());
        QVERIFY(told.left() > 0);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // left, right, top, bottom, as the window manager set them when it framed the window
        QTRY_COMPARE(windowProperty(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL),
                     (std::vector<uint32_t>{uint32_t(told.left()), uint32_t(told.right()), uint32_t(told.top()),
                                            uint32_t(told.bottom())}));
        QTRY_COMPARE(window.frameGeometry(), window.geometry().marginsAdded(told));
    }

    // The display the test runs on answers, whether X11's platform is named or Qt picks it.
    void aDisplayThatAnswersIsNotMissing()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        for (const char *named : {"", "xcb"}) {
            qputenv("QT_QPA_PLATFORM", named);
            QCOMPARE(PlatformWindow::missingDisplay(), std::string());
        }
        qputenv("QT_QPA_PLATFORM", platform);
    }

    // The window manager reads the state only when it maps the window, so it shows that the
    // state was there before.
    void keptOffTheTaskBar()
    {
        Form_def window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const xcb_atom_t skipTaskBar = atom("_NET_WM_STATE_SKIP_TASKBAR");
        QTRY_VERIFY(std::ranges::count(windowProperty(window, "_NET_WM_STATE", XCB_ATOM_ATOM), skipTaskBar) == 1);
    }
};

QTEST_MAIN(TestPlatformWindowXcb)
#include "tst_platform_window_xcb.moc"
