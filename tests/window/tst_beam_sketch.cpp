// The beam sketch as a person sees it on the window, at whatever scale factor the test runs
// with (it runs at 1 and at 2): the panel, the crossings the stacking order decides, the
// supports, deflected lines as thin as the device draws them, and a sketch that no click or
// selection changes.
#include "shown_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kWindowText = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

// The colour at a point given in the window's pixels, on an image of any device pixel ratio.
QRgb colourAt(const QImage &image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixel(int(x * ratio), int(y * ratio)) | 0xFF000000;
}

} // namespace

class TestBeamSketch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void showsWhatThePartsLookLike_data();
    void showsWhatThePartsLookLike();
    void strokesCoverTheirWholePixel_data();
    void strokesCoverTheirWholePixel();
    void deflectedLinesAreThinAndTrue_data();
    void deflectedLinesAreThinAndTrue();
    void neverChanges();
    void takesNoFocusAndNoClick();
    void spansThePanel();

private:
    QImage sketchImage() const
    {
        QWidget *sketch = formControl<QWidget>(*m_window, "BeamSketch");
        return m_window->grab(sketch->geometry()).toImage();
    }

    std::unique_ptr<Form_def> m_window;
};

void TestBeamSketch::init()
{
    m_window = showWindow();
    QVERIFY(m_window);
}

void TestBeamSketch::showsWhatThePartsLookLike_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");

    // Window pixels: twips / 15.
    QTest::newRow("panel grey inside") << 113 << 326 << QRgb(0xFFC0C0C0);
    QTest::newRow("panel border on its left edge") << 104 << 400 << kWindowText;
    QTest::newRow("navy outside the panel") << 100 << 400 << QRgb(0xFF000080);
    QTest::newRow("simple beam dark red") << 200 << 344 << QRgb(0xFF400000);
    QTest::newRow("red where Line3 meets Line4(0)") << 144 << 344 << QRgb(0xFFFF0000);
    QTest::newRow("red V point below the beam, where Line3 ends") << 240 << 360 << QRgb(0xFFFF0000);
    QTest::newRow("hinge outline over the beam") << 137 << 344 << kWindowText;
    QTest::newRow("right hinge outline over the beam") << 335 << 344 << kWindowText;
    QTest::newRow("left support base") << 136 << 360 << kWindowText;
    QTest::newRow("fixed wall") << 128 << 380 << kWindowText;
    QTest::newRow("fixed wall hatching") << 124 << 380 << kWindowText;
    QTest::newRow("fixed beam over its red line's end") << 128 << 392 << kWindowText;
    QTest::newRow("fixed beam's red line") << 232 << 400 << QRgb(0xFFFF0000);
    QTest::newRow("cantilever beam") << 200 << 440 << kWindowText;
    QTest::newRow("cantilever red line over its root") << 128 << 440 << QRgb(0xFFFF0000);
    QTest::newRow("cantilever red line's end") << 216 << 456 << QRgb(0xFFFF0000);
}

void TestBeamSketch::showsWhatThePartsLookLike()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    const QImage image = m_window->grab().toImage();
    QCOMPARE(QColor(colourAt(image, x, y)), QColor(colour));
}

void TestBeamSketch::strokesCoverTheirWholePixel_data()
{
    QTest::addColumn<QPoint>("stroke");
    QTest::addColumn<QPoint>("beside"); // the panel next to it
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("simple beam") << QPoint(200, 344) << QPoint(200, 343) << QRgb(0xFF400000);
    QTest::newRow("fixed beam") << QPoint(180, 392) << QPoint(180, 391) << kWindowText;
    QTest::newRow("cantilever beam") << QPoint(200, 440) << QPoint(200, 439) << kWindowText;
    QTest::newRow("left wall") << QPoint(128, 380) << QPoint(127, 380) << kWindowText;
    QTest::newRow("right wall") << QPoint(336, 380) << QPoint(335, 380) << kWindowText;
    QTest::newRow("top of the left hinge") << QPoint(136, 336) << QPoint(136, 335) << kWindowText;
    // Strokes at 45°, at points where they pass exactly through a design pixel: (128, 376) to
    // (120, 384), (336, 376) to (344, 384).
    QTest::newRow("left wall's hatching, right of it") << QPoint(124, 380) << QPoint(125, 380) << kWindowText;
    QTest::newRow("left wall's hatching, left of it") << QPoint(124, 380) << QPoint(123, 380) << kWindowText;
    QTest::newRow("right wall's hatching, left of it") << QPoint(340, 380) << QPoint(339, 380) << kWindowText;
    QTest::newRow("right wall's hatching, right of it") << QPoint(340, 380) << QPoint(341, 380) << kWindowText;
}

// A one-pixel stroke covers every device pixel of its window pixel, and none of the next.
void TestBeamSketch::strokesCoverTheirWholePixel()
{
    QFETCH(QPoint, stroke);
    QFETCH(QPoint, beside);
    QFETCH(QRgb, colour);
    const QImage image = m_window->grab().toImage();
    const int ratio = qRound(image.devicePixelRatio());
    for (int dy = 0; dy < ratio; ++dy) {
        for (int dx = 0; dx < ratio; ++dx) {
            QCOMPARE(QColor(image.pixel(stroke.x() * ratio + dx, stroke.y() * ratio + dy)), QColor(colour));
            QCOMPARE(QColor(image.pixel(beside.x() * ratio + dx, beside.y() * ratio + dy)), QColor(0xC0, 0xC0, 0xC0));
        }
    }
}

void TestBeamSketch::deflectedLinesAreThinAndTrue_data()
{
    QTest::addColumn<QPoint>("from"); // window pixels: twips / 15
    QTest::addColumn<QPoint>("to");

    QTest::newRow("Line1, fixed beam, left half") << QPoint(128, 392) << QPoint(232, 400);
    QTest::newRow("Line2, simple beam, right half") << QPoint(328, 344) << QPoint(232, 360);
    QTest::newRow("Line3, simple beam, left half") << QPoint(144, 344) << QPoint(240, 360);
    QTest::newRow("Line26, fixed beam, right half") << QPoint(336, 392) << QPoint(232, 400);
    QTest::newRow("Line28, cantilever") << QPoint(128, 440) << QPoint(216, 456);
}

// Above one device pixel to the window pixel, a deflected line is drawn at the device's
// resolution: in each device column one red pixel, its centre no farther than half a device
// pixel from the line through the centres of the device pixels its end points name (a point
// names the pixel right of and below it). Drawn as the window's pixels doubled, it would have
// two in a column, up to a pixel and a half off. The columns near the ends are left out, where
// the beams and the other half of the same shape lie over or beside the line. At one device
// pixel to the window pixel, the window's own pixels are what is drawn.
void TestBeamSketch::deflectedLinesAreThinAndTrue()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    const QImage image = m_window->grab().toImage();
    const int ratio = qRound(image.devicePixelRatio());
    if (ratio == 1)
        QSKIP("drawn as the window's own pixels");
    const QPointF start = QPointF(from * ratio) + QPointF(0.5, 0.5);
    const QPointF end = QPointF(to * ratio) + QPointF(0.5, 0.5);
    const qreal slope = (end.y() - start.y()) / (end.x() - start.x());
    const int left = int(qMin(start.x(), end.x()));
    const int width = int(qAbs(end.x() - start.x()));
    for (int x = left + width / 10; x < left + width * 9 / 10; ++x) {
        const qreal lineY = start.y() + (x + 0.5 - start.x()) * slope;
        QList<int> red;
        for (int y = int(lineY) - 3 * ratio; y <= int(lineY) + 3 * ratio; ++y) {
            if (image.pixel(x, y) == kRed)
                red.append(y);
        }
        QVERIFY2(red.size() == 1, qPrintable(u"column %1: %2 red pixels"_s.arg(x).arg(red.size())));
        const qreal off = qAbs(red.constFirst() + 0.5 - lineY);
        QVERIFY2(off <= 0.5, qPrintable(u"column %1: %2 device pixels off"_s.arg(x).arg(off)));
    }
}

void TestBeamSketch::neverChanges()
{
    const QImage before = sketchImage();
    auto *list = formControl<QListWidget>(*m_window, "List1");
    auto *design = formControl<QPushButton>(*m_window, "Command1");
    design->click();
    QCOMPARE(sketchImage(), before);
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        design->click();
        QCOMPARE(sketchImage(), before);
    }
}

void TestBeamSketch::takesNoFocusAndNoClick()
{
    QWidget *focused = QApplication::focusWidget();
    QWidget *sketch = formControl<QWidget>(*m_window, "BeamSketch");
    QCOMPARE(sketch->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, sketch->geometry().center());
    QTest::mouseDClick(m_window.get(), Qt::LeftButton, {}, sketch->geometry().center());
    QCOMPARE(QApplication::focusWidget(), focused);
}

// The sketch's area is the panel's, Shape1 at (1560, 4680) twips, 4815 × 2535: (104, 312), 321 ×
// 169 pixels, and a column and a row more for the last pixels of its border; every other
// element lies inside it. Smaller, it would cut off those pixels or a stroke's end.
void TestBeamSketch::spansThePanel()
{
    QWidget *sketch = formControl<QWidget>(*m_window, "BeamSketch");
    QCOMPARE(sketch->geometry(), QRect(104, 312, 322, 170));
}

QTEST_MAIN(TestBeamSketch)
#include "tst_beam_sketch.moc"
