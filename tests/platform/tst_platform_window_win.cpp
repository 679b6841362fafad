// The window on the Windows desktop: owned by a hidden window, so that the shell gives it no
// task-bar button, with a fixed frame that has a close box only, and closing it still ends the
// program. Runs on the windows platform, since the offscreen one has no native windows.
#include "application.h"
#include "shown_window.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <memory>

#include <windows.h>

class TestPlatformWindowWin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One window for every case, closed by the last: under Wine each showing takes seconds.
    void initTestCase()
    {
        setUpApplication();
        m_window = showWindow();
        QVERIFY(m_window);
    }

    void ownedByHiddenWindow()
    {
        const HWND owner = GetWindow(hwnd(), GW_OWNER);
        QVERIFY(owner);
        QVERIFY(!IsWindowVisible(owner));
        // Either flag would change the window: the first brings the task-bar button back, the
        // second gives it a tool window's small title bar.
        const LONG_PTR exStyle = GetWindowLongPtrW(hwnd(), GWL_EXSTYLE);
        QVERIFY(!(exStyle & WS_EX_APPWINDOW));
        QVERIFY(!(exStyle & WS_EX_TOOLWINDOW));
    }

    void ownerKeptWhenShownAgain()
    {
        const HWND owner = GetWindow(hwnd(), GW_OWNER);
        m_window->hide();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(owner);
        QCOMPARE(GetWindow(hwnd(), GW_OWNER), owner);
    }

    void frameStyle_data()
    {
        QTest::addColumn<LONG_PTR>("bit");
        QTest::addColumn<bool>("present");
        QTest::newRow("title bar") << LONG_PTR(WS_CAPTION) << true;
        QTest::newRow("close box") << LONG_PTR(WS_SYSMENU) << true;
        QTest::newRow("no minimise box") << LONG_PTR(WS_MINIMIZEBOX) << false;
        QTest::newRow("no maximise box") << LONG_PTR(WS_MAXIMIZEBOX) << false;
        QTest::newRow("no resizing frame") << LONG_PTR(WS_THICKFRAME) << false;
    }
    void frameStyle()
    {
        QFETCH(LONG_PTR, bit);
        QFETCH(bool, present);
        QCOMPARE((GetWindowLongPtrW(hwnd(), GWL_STYLE) & bit) == bit, present);
    }

    // An owned window is not one Qt counts when it decides that the last window has closed.
    void closingEndsTheEventLoop()
    {
        QTimer::singleShot(0, m_window.get(), &QWidget::close);
        QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

private:
    HWND hwnd() const { return HWND(m_window->winId()); }

    std::unique_ptr<Form_def> m_window;
};

QTEST_MAIN(TestPlatformWindowWin)
#include "tst_platform_window_win.moc"
