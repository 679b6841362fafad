// What every windowing system's module gives the window, on the platform the tests run on: the
// window opens centred with its frame, with the program's icon wherever the desktop shows one,
// Design writes the worked results, and the frame request tells the frame the window gets. Every build runs it; the
// generic build (neither X11 nor Windows) runs it, with the shortcut tests, as the one run of its
// own module.
#include "platform_window.h"
#include "shown_window.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

class TestPlatformWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void displayIsNotMissing();
    void windowOpensCentredWithItsFrame();
    void windowShowsTheProgramsIcon();
    void designWritesTheWorkedResults();
    void frameToldBeforeShowingIsTheFrameShown();

private:
    std::unique_ptr<Form_def> m_window;
};

void TestPlatformWindow::init()
{
    m_window = showWindow();
    QVERIFY(m_window);
}

// The tests' platform is there, as the program found it before it started.
void TestPlatformWindow::displayIsNotMissing()
{
    QCOMPARE(PlatformWindow::missingDisplay(), std::string());
}

void TestPlatformWindow::windowOpensCentredWithItsFrame()
{
    QVERIFY(m_window->isVisible());
    const QRect available = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    QVERIFY(available.contains(frame));
    QVERIFY(qAbs((frame.left() - available.left()) - (available.right() - frame.right())) <= 1);
    QVERIFY(qAbs((frame.top() - available.top()) - (available.bottom() - frame.bottom())) <= 1);
}

// The sizes drawn under packaging/icons for title bars and switchers.
void TestPlatformWindow::windowShowsTheProgramsIcon()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows the executable carries the icon, and the fixed dialog frame shows none");
#endif
    const QList<QSize> sizes = m_window->windowIcon().availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

// The window's defaults, with simple supports.
void TestPlatformWindow::designWritesTheWorkedResults()
{
    pickSupportRow(*m_window, 0);
    QTest::mouseClick(formControl<QPushButton>(*m_window, "Command1"), Qt::LeftButton);
    QCOMPARE(formControl(*m_window, "Text6")->text(), u"1.12 cm"_s);
    QCOMPARE(formControl(*m_window, "Text9")->text(), u"0.26 cm"_s);
    QCOMPARE(formControl(*m_window, "Text7")->text(), u"2.08 cm"_s);
    QCOMPARE(formControl(*m_window, "Text8")->text(), u"1.39 cm"_s);
    QCOMPARE(formControl(*m_window, "Text10")->text(), u" 2.5  cm"_s);
}

// Asked before the window is shown, as the window asks it, the request tells the frame that the
// window then has.
void TestPlatformWindow::frameToldBeforeShowingIsTheFrameShown()
{
    Form_def window;
    const QMargins told = PlatformWindow::FrameRequest(&window).margins();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry(), window.geometry().marginsAdded(told));
}

QTEST_MAIN(TestPlatformWindow)
#include "tst_platform_window.moc"
