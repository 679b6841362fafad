// The window's looks as a person sees them, at whatever scale factor the test runs with (it
// runs at 1 and at 2): the same pixels under a dark desktop theme, the flat face of the
// "Design" button and its pressed state, a focus ring that shows on every focusable control,
// the list painted to its last device pixel, and Persian digits on the same baseline as ASCII ones.
#include "shown_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

namespace {

constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kLightGreen = 0xFF80FF80;

// qt6ct's "darker" colour scheme, its active colours in QPalette's role order.
const QRgb kDarkerScheme[] = {0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
                              0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
                              0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};

QPalette darkPalette()
{
    QPalette palette;
    for (int role = 0; role < int(std::size(kDarkerScheme)); ++role) {
        if (role != QPalette::NoRole)
            palette.setColor(QPalette::ColorRole(role), QColor::fromRgba(kDarkerScheme[role]));
    }
    return palette;
}

QPalette lightPalette()
{
    return QPalette(QColor(0xEF, 0xEF, 0xEF));
}

// Relative luminance and contrast ratio as accessibility guidelines define them.
double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A window grab read in the window's logical pixels, each of which covers ratio × ratio
// device pixels.
class Picture
{
public:
    explicit Picture(const QImage &image)
        : m_image(image)
        , m_ratio(qRound(image.devicePixelRatio()))
    {
    }

    int ratio() const { return m_ratio; }
    const QImage &image() const { return m_image; }

    // Whether every device pixel of logical pixel (x, y) passes the test.
    bool all(int x, int y, const std::function<bool(QRgb)> &test) const
    {
        for (int dy = 0; dy < m_ratio; ++dy) {
            for (int dx = 0; dx < m_ratio; ++dx) {
                if (!test(device(x * m_ratio + dx, y * m_ratio + dy)))
                    return false;
            }
        }
        return true;
    }

    QRgb at(int x, int y) const { return device(x * m_ratio, y * m_ratio); }
    QRgb device(int x, int y) const { return m_image.pixel(x, y) | 0xFF000000; }

private:
    QImage m_image;
    int m_ratio;
};

} // namespace

class TestWindowLooks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void looksTheSameOnADarkTheme();
    void designButtonHasAFlatRaisedFace();
    void designButtonShowsWhenPressed();
    void focusRingStandsOut_data();
    void focusRingStandsOut();
    void listIsPaintedToItsLastPixel();
    void persianDigitsSitOnTheBoxBaseline_data();
    void persianDigitsSitOnTheBoxBaseline();

private:
    void makeWindow();
    Picture picture() const { return Picture(m_window->grab().toImage()); }
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return formControl<T>(*m_window, name);
    }

    std::unique_ptr<Form_def> m_window;
    QPalette m_applicationPalette;
};

void TestWindowLooks::init()
{
    m_applicationPalette = QApplication::palette();
    makeWindow();
}

void TestWindowLooks::cleanup()
{
    m_window.reset();
    QApplication::setPalette(m_applicationPalette);
}

void TestWindowLooks::makeWindow()
{
    m_window.reset();
    m_window = showWindow();
    QVERIFY(m_window);
}

void TestWindowLooks::looksTheSameOnADarkTheme()
{
    QApplication::setPalette(lightPalette());
    makeWindow();
    const Picture light = picture();

    QApplication::setPalette(darkPalette());
    makeWindow();
    const Picture dark = picture();

    // Only the text cursor in Text1 may blink between the two grabs: the columns around it,
    // from the box's top to its bottom.
    auto *text1 = control<QLineEdit>("Text1");
    const QRect caret = text1->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect box = placeInWindow(text1);
    const QRect cursor(box.x() + caret.x(), box.y(), caret.width(), box.height());
    QCOMPARE(dark.image().size(), light.image().size());
    const int ratio = dark.ratio();
    for (int y = 0; y < dark.image().height(); ++y) {
        for (int x = 0; x < dark.image().width(); ++x) {
            if (dark.device(x, y) != light.device(x, y) && !cursor.contains(x / ratio, y / ratio))
                QFAIL(qPrintable(QStringLiteral("differs at device pixel %1, %2").arg(x).arg(y)));
        }
    }

    // The digits in Text2 and the sketch's strokes are dark, as the design has them.
    const QRect text2 = placeInWindow(control("Text2")).adjusted(3, 3, -3, -3);
    int darkest = 255;
    for (int y = text2.top(); y <= text2.bottom(); ++y) {
        for (int x = text2.left(); x <= text2.right(); ++x)
            darkest = qMin(darkest, qGray(dark.at(x, y)));
    }
    QVERIFY2(darkest < 64, qPrintable(QString::number(darkest)));
    // Window pixels of the fixed beam's wall, its hatching and the cantilever's beam.
    for (const QPoint stroke : {QPoint(128, 380), QPoint(124, 380), QPoint(200, 440)})
        QCOMPARE(QColor(dark.at(stroke.x(), stroke.y())), QColor(Qt::black));
}

void TestWindowLooks::designButtonHasAFlatRaisedFace()
{
    control("Text1")->setFocus();
    const QRect button = placeInWindow(control("Command1"));
    const Picture image = picture();

    // The face, clear of the edge and the caption, is exactly the design's light green.
    for (int y = button.top() + 4; y <= button.bottom() - 4; ++y) {
        for (int x : {button.left() + 4, button.left() + 12, button.right() - 12, button.right() - 4})
            QVERIFY(image.all(x, y, [](QRgb rgb) { return rgb == kLightGreen; }));
    }
    // Raised: light along the top and left, dark along the bottom and right.
    const QPoint middle = button.center();
    QVERIFY(qGray(image.at(middle.x(), button.top())) > qGray(kLightGreen));
    QVERIFY(qGray(image.at(button.left(), middle.y())) > qGray(kLightGreen));
    QVERIFY(qGray(image.at(middle.x(), button.bottom())) < 100);
    QVERIFY(qGray(image.at(button.right(), middle.y())) < 100);

    // The caption is centred: its dark pixels lie as far from the left edge as from the right.
    int left = button.right(), right = button.left();
    for (int y = button.top() + 4; y <= button.bottom() - 4; ++y) {
        for (int x = button.left() + 4; x <= button.right() - 4; ++x) {
            if (qGray(image.at(x, y)) < 64) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY(left < right);
    QVERIFY2(qAbs((left - button.left()) - (button.right() - right)) <= 2,
             qPrintable(QStringLiteral("caption from %1 to %2 in %3 to %4")
                            .arg(left).arg(right).arg(button.left()).arg(button.right())));
}

void TestWindowLooks::designButtonShowsWhenPressed()
{
    auto *button = control<QPushButton>("Command1");
    const QRect rect = placeInWindow(button);
    const QPoint middle = rect.center();
    const Picture raised = picture();

    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button->isDown());
    const Picture pressed = picture();
    QTest::mouseRelease(button, Qt::LeftButton);

    // Sunken: the top and left edges turn dark, the bottom and right light.
    QVERIFY(qGray(pressed.at(middle.x(), rect.top())) < 100);
    QVERIFY(qGray(pressed.at(rect.left(), middle.y())) < 100);
    QVERIFY(qGray(pressed.at(middle.x(), rect.bottom())) > qGray(kLightGreen));
    QVERIFY(qGray(pressed.at(rect.right(), middle.y())) > qGray(kLightGreen));
    // And the caption moves with the face.
    bool captionMoved = false;
    for (int y = rect.top() + 4; y <= rect.bottom() - 4 && !captionMoved; ++y) {
        for (int x = rect.left() + 4; x <= rect.right() - 4 && !captionMoved; ++x)
            captionMoved = raised.at(x, y) != pressed.at(x, y);
    }
    QVERIFY(captionMoved);
}

void TestWindowLooks::focusRingStandsOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("inset"); // of the ring, in pixels from the control's edge

    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text9", "Text8", "Text10"})
        QTest::newRow(box) << box << 1;
    QTest::newRow("List1") << "List1" << 1;
    QTest::newRow("Command1") << "Command1" << 3;
}

void TestWindowLooks::focusRingStandsOut()
{
    QFETCH(QString, name);
    QFETCH(int, inset);

    QWidget *widget = control(qPrintable(name));
    // The text cursor of an empty box touches the ring at its ends; it is no part of it.
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        box->setReadOnly(true);
    widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), widget);
    const Picture image = picture();
    const QRect ring = placeInWindow(widget).adjusted(inset, inset, -inset, -inset);

    // Each pixel of the ring against its neighbours outside and inside it, all round: a
    // contrast of at least 3:1.
    QString fault;
    auto check = [&](QPoint pixel, QPoint step) {
        if (!fault.isEmpty())
            return;
        for (const QPoint beside : {pixel - step, pixel + step}) {
            const QRgb around = image.at(beside.x(), beside.y());
            if (!image.all(pixel.x(), pixel.y(), [&](QRgb rgb) { return contrast(rgb, around) >= 3; })) {
                fault = QStringLiteral("ring at %1, %2 against %3, %4: %5")
                            .arg(pixel.x()).arg(pixel.y()).arg(beside.x()).arg(beside.y())
                            .arg(contrast(image.at(pixel.x(), pixel.y()), around), 0, 'f', 2);
                return;
            }
        }
    };
    // Corners are left out: their neighbours inside lie on the ring itself.
    for (int x = ring.left() + 1; x < ring.right(); ++x) {
        check(QPoint(x, ring.top()), QPoint(0, 1));
        check(QPoint(x, ring.bottom()), QPoint(0, 1));
    }
    for (int y = ring.top() + 1; y < ring.bottom(); ++y) {
        check(QPoint(ring.left(), y), QPoint(1, 0));
        check(QPoint(ring.right(), y), QPoint(1, 0));
    }
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestWindowLooks::listIsPaintedToItsLastPixel()
{
    control("Text1")->setFocus();
    const Picture image = picture();
    const QRect list = placeInWindow(control("List1"));
    auto notNavy = [](QRgb rgb) { return rgb != kNavy; };
    for (int x = list.left(); x <= list.right(); ++x) {
        QVERIFY2(image.all(x, list.top(), notNavy), qPrintable(QString::number(x)));
        QVERIFY2(image.all(x, list.bottom(), notNavy), qPrintable(QString::number(x)));
    }
    for (int y = list.top(); y <= list.bottom(); ++y) {
        QVERIFY2(image.all(list.left(), y, notNavy), qPrintable(QString::number(y)));
        QVERIFY2(image.all(list.right(), y, notNavy), qPrintable(QString::number(y)));
    }
}

void TestWindowLooks::persianDigitsSitOnTheBoxBaseline_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("Text1, an input box") << "Text1";
    QTest::newRow("Text6, a result box") << "Text6";
    QTest::newRow("Text8, the smaller result face") << "Text8";
}

// Persian digits come from another face than the box's own; they must still sit where ASCII
// digits sit, whole inside the box.
void TestWindowLooks::persianDigitsSitOnTheBoxBaseline()
{
    QFETCH(QString, box);
    auto *edit = control<QLineEdit>(qPrintable(box));
    edit->clearFocus();
    // The rows of dark ink inside the box's frame, in device pixels.
    const auto inkRows = [&](const QString &text) {
        edit->setText(text);
        const Picture image(edit->grab().toImage());
        const int inset = 3 * image.ratio();
        int top = -1, bottom = -1;
        for (int y = inset; y < image.image().height() - inset; ++y) {
            for (int x = inset; x < image.image().width() - inset; ++x) {
                if (qGray(image.device(x, y)) < 100) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
            }
        }
        return std::pair(top, bottom);
    };
    const auto [asciiTop, asciiBottom] = inkRows(QStringLiteral("112"));
    const auto [persianTop, persianBottom] = inkRows(QString::fromUtf8("۱۱۲"));
    QVERIFY2(asciiTop > 0 && persianTop > 0, "no digits drawn");
    const int ratio = Picture(edit->grab().toImage()).ratio();
    QVERIFY2(qAbs(persianBottom - asciiBottom) <= ratio,
             qPrintable(QStringLiteral("baseline %1 against %2").arg(persianBottom).arg(asciiBottom)));
    // Clear of the top of the box: not cut by its text area.
    QVERIFY2(persianTop >= asciiTop - 2 * ratio, qPrintable(QStringLiteral("top %1 against %2").arg(persianTop).arg(asciiTop)));
}

QTEST_MAIN(TestWindowLooks)
#include "tst_window_looks.moc"
