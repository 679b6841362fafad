// The window on screens too small for its design: the zoom that fits it, the centred place of
// its frame, and the window itself on its screen (the test runs on a laptop's 1366 × 768 at
// 125 % and on a netbook's 1024 × 600, and under Wine at 96, 120 and 144 dpi), where it fits
// whole and centred with its design kept, zoomed only as far as it must be.
#include "design_zoom.h"
#include "shown_window.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <QtMath>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr QSize kDesigned(893, 648); // the client area in design pixels

// Where the window's frame lies and the work area it must fit, in the same pixels: on Windows
// the system's own rectangles, in device pixels (Qt 6.4 reports the frame wrongly on a scaled
// screen), elsewhere what Qt knows, in logical pixels.
struct Placement
{
    QRect frame;
    QRect workArea;
    qreal pixelsPerDesignPixel = 1;
};

Placement placementOf(QWidget *window)
{
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        const auto native = HWND(window->winId());
        RECT frame;
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (!GetWindowRect(native, &frame) || !GetMonitorInfoW(MonitorFromWindow(native, MONITOR_DEFAULTTONEAREST), &monitor))
            qFatal("no native frame or monitor");
        const auto rect = [](const RECT &r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); };
        return {rect(frame), rect(monitor.rcWork), window->windowHandle()->devicePixelRatio()};
    }
#endif
    return {window->frameGeometry(), window->screen()->availableGeometry()};
}

} // namespace

class TestDesignZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }

    void zoomsJustEnoughToFit_data();
    void zoomsJustEnoughToFit();
    void knownUnzoomedBeforeTheFrame_data();
    void knownUnzoomedBeforeTheFrame();
    void zoomedEdgesStillMeet();
    void centresTheFrame_data();
    void centresTheFrame();
    void windowFitsItsScreen();
    void controlsKeepTheirPlaces_data();
    void controlsKeepTheirPlaces();

private:
    std::unique_ptr<Form_def> shownWindow();
};

void TestDesignZoom::zoomsJustEnoughToFit_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("zoom");

    const QMargins frame(5, 25, 5, 5); // the frame and title bar: 10 across, 30 down
    QTest::newRow("desktop: fits") << frame << QSize(1280, 1024) << 1.0;
    QTest::newRow("large screen: never grows") << frame << QSize(3840, 2160) << 1.0;
    QTest::newRow("exactly fits") << frame << QSize(903, 678) << 1.0;
    QTest::newRow("one pixel too short") << frame << QSize(903, 677) << 647.0 / 648;
    QTest::newRow("one pixel too narrow") << frame << QSize(902, 678) << 892.0 / 893;
    QTest::newRow("laptop at 125 %") << frame << QSize(1093, 614) << 584.0 / 648;
    QTest::newRow("netbook") << frame << QSize(1024, 600) << 570.0 / 648;
    QTest::newRow("portrait") << frame << QSize(768, 1024) << 758.0 / 893;
    QTest::newRow("no frame") << QMargins() << QSize(1366, 614) << 614.0 / 648;
}

void TestDesignZoom::zoomsJustEnoughToFit()
{
    QFETCH(QMargins, frame);
    QFETCH(QSize, available);
    QFETCH(double, zoom);
    const DesignZoom fitted = DesignZoom::toFit(kDesigned, frame, available);
    QCOMPARE(fitted.factor(), zoom);

    const QSize client = fitted.map(QRect(QPoint(), kDesigned)).size();
    QVERIFY(client.width() + frame.left() + frame.right() <= available.width());
    QVERIFY(client.height() + frame.top() + frame.bottom() <= available.height());
}

// With room for a frame of up to 16 pixels at the sides and the bottom and 64 at the top, the
// window is known to be unzoomed before the window manager tells its frame: 925 × 728 and up.
void TestDesignZoom::knownUnzoomedBeforeTheFrame_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<bool>("known");
    QTest::newRow("desktop") << QSize(1280, 1024) << true;
    QTest::newRow("laptop below a 32-pixel panel") << QSize(1366, 736) << true;
    QTest::newRow("exactly the room") << QSize(925, 728) << true;
    QTest::newRow("a pixel too narrow") << QSize(924, 728) << false;
    QTest::newRow("a pixel too short") << QSize(925, 727) << false;
    QTest::newRow("laptop at 125 %") << QSize(1093, 614) << false;
}

void TestDesignZoom::knownUnzoomedBeforeTheFrame()
{
    QFETCH(QSize, available);
    QFETCH(bool, known);
    QCOMPARE(DesignZoom::fitsWithAnyFrame(kDesigned, available), known);
}

void TestDesignZoom::zoomedEdgesStillMeet()
{
    const DesignZoom zoom(0.9);
    // Two controls that meet at x = 455 in the design meet when zoomed: 455 × 0.9 = 409.5.
    const QRect left = zoom.map(QRect(48, 72, 407, 33));
    const QRect right = zoom.map(QRect(455, 72, 65, 33));
    QCOMPARE(left.right() + 1, right.left());
    QCOMPARE(left, QRect(QPoint(43, 65), QPoint(409, 94)));
    QCOMPARE(DesignZoom().map(QRect(456, 72, 65, 33)), QRect(456, 72, 65, 33));
}

void TestDesignZoom::centresTheFrame_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("clientTopLeft");

    // Frame 903 × 678 on 1280 × 1024: (377 / 2, 346 / 2) = (188, 173), then the frame's left and top.
    QTest::newRow("desktop") << kDesigned << QMargins(5, 25, 5, 5) << QRect(0, 0, 1280, 1024) << QPoint(193, 198);
    // Below a 30-pixel top panel: 30 + (994 - 678) / 2 = 188.
    QTest::newRow("below a panel") << kDesigned << QMargins(5, 25, 5, 5) << QRect(0, 30, 1280, 994)
                                   << QPoint(193, 213);
    QTest::newRow("no frame") << kDesigned << QMargins() << QRect(0, 0, 1280, 1024) << QPoint(193, 188);
    // Frame 851 × 614 on a second screen to the right: (1280 + 515 / 2, 154 / 2) = (1537, 77).
    QTest::newRow("second screen") << QSize(841, 584) << QMargins(5, 25, 5, 5) << QRect(1280, 0, 1366, 768)
                                   << QPoint(1542, 102);
}

void TestDesignZoom::centresTheFrame()
{
    QFETCH(QSize, client);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, clientTopLeft);
    QCOMPARE(centredClientArea(client, frame, available), QRect(clientTopLeft, client));
}

std::unique_ptr<Form_def> TestDesignZoom::shownWindow()
{
    auto window = showWindow();
    if (!window)
        qFatal("the window was not shown");
    return window;
}

void TestDesignZoom::windowFitsItsScreen()
{
    const auto window = shownWindow();
    const auto [frame, workArea, pixel] = placementOf(window.get());
    const QString where = QStringLiteral("frame %1 x %2 at %3, %4 in %5 x %6 at %7, %8")
                              .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                              .arg(workArea.width()).arg(workArea.height()).arg(workArea.x()).arg(workArea.y());
    QVERIFY2(workArea.contains(frame), qPrintable(where));
    // Centred to within a design pixel's rounding on either side.
    const auto centred = [pixel](int before, int after) { return qAbs(before - after) <= 2 * qCeil(pixel); };
    QVERIFY2(centred(frame.left() - workArea.left(), workArea.right() - frame.right()), qPrintable(where));
    QVERIFY2(centred(frame.top() - workArea.top(), workArea.bottom() - frame.bottom()), qPrintable(where));

    // Smaller than designed only where the design does not fit, and then as large as fits:
    // the frame fills the work area across or down, and the design keeps its proportions.
    if (window->size() != kDesigned) {
        const auto fills = [pixel](int frameSide, int workSide) { return workSide - frameSide <= 2 * qCeil(pixel); };
        QVERIFY2(fills(frame.width(), workArea.width()) || fills(frame.height(), workArea.height()), qPrintable(where));
        QVERIFY(window->width() < kDesigned.width());
        QVERIFY(qAbs(window->width() * 648.0 / window->height() - 893) < 1.5);
    }

    // The texts are zoomed too: Text1's face is 12 points, 16 design pixels.
    const double zoom = window->height() / 648.0;
    QCOMPARE(formControl(*window, "Text1")->font().pixelSize(), qRound(16 * zoom));
}

void TestDesignZoom::controlsKeepTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("designed"); // twips

    QTest::newRow("Image2") << "Image2" << QRect(600, 480, 7335, 3735);
    QTest::newRow("Label1(0)") << "Label1(0)" << QRect(720, 1080, 6135, 495);
    QTest::newRow("Text1") << "Text1" << QRect(6840, 1080, 975, 495);
    QTest::newRow("Text5") << "Text5" << QRect(6840, 3480, 975, 495);
    QTest::newRow("Label17(0)") << "Label17(0)" << QRect(8760, 720, 3735, 855);
    QTest::newRow("List1") << "List1" << QRect(2760, 8040, 2535, 375);
    QTest::newRow("Command1") << "Command1" << QRect(2760, 8520, 2535, 660);
    QTest::newRow("Text6") << "Text6" << QRect(10920, 5640, 1335, 375);
    QTest::newRow("Text10") << "Text10" << QRect(11040, 8520, 1215, 375);
    QTest::newRow("Image1, the right edge") << "Image1" << QRect(8640, 600, 3975, 1575);
    QTest::newRow("Image3, the bottom edge") << "Image3" << QRect(2640, 7560, 2775, 1695);
}

void TestDesignZoom::controlsKeepTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, designed);
    const auto window = shownWindow();
    const double zoom = window->height() / 648.0;
    const QRect placed = placeInWindow(window->findChild<QWidget *>(name));

    // Each edge where the design's edge lies, zoomed, to the nearest pixel.
    auto closeTo = [zoom](int pixels, int twips) { return qAbs(pixels - twips / 15.0 * zoom) <= 1; };
    QVERIFY(closeTo(placed.left(), designed.left()));
    QVERIFY(closeTo(placed.top(), designed.top()));
    QVERIFY(closeTo(placed.right() + 1, designed.left() + designed.width()));
    QVERIFY(closeTo(placed.bottom() + 1, designed.top() + designed.height()));
}

QTEST_MAIN(TestDesignZoom)
#include "tst_design_zoom.moc"
