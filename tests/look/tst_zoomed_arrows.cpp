// List1's scroll-bar arrows on a laptop's 1366 × 768 screen at 150 % and 200 % (the test runs at
// both), where the window is zoomed down to fit and the list's two buttons are a few pixels
// high: each still shows a solid arrow in the list's text colour, pointing its way, several
// device pixels high and wide.
#include "scroll_bar_part.h"
#include "shown_window.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

class TestZoomedArrows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }

    void arrowsStayLegible_data();
    void arrowsStayLegible();
};

void TestZoomedArrows::arrowsStayLegible_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("pointsUp");
    QTest::newRow("up button") << int(QStyle::SC_ScrollBarSubLine) << true;
    QTest::newRow("down button") << int(QStyle::SC_ScrollBarAddLine) << false;
}

void TestZoomedArrows::arrowsStayLegible()
{
    QFETCH(int, part);
    QFETCH(bool, pointsUp);
    const std::unique_ptr<Form_def> window = showWindow();
    QVERIFY(window);
    QVERIFY2(window->width() < 893, "the window is zoomed down on this screen");

    QScrollBar *bar = formControl<QListWidget>(*window, "List1")->verticalScrollBar();
    const QRect button = scrollBarPartRect(bar, QStyle::SubControl(part));

    const QImage image = bar->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRgb arrow = bar->palette().color(QPalette::ButtonText).rgb();
    // Each row of the arrow's solid pixels: its first column and width, top to bottom.
    QList<std::pair<int, int>> rows;
    for (int y = int(button.top() * ratio); y < int((button.bottom() + 1) * ratio); ++y) {
        int first = -1, width = 0;
        for (int x = int(button.left() * ratio); x < int((button.right() + 1) * ratio); ++x) {
            if ((image.pixel(x, y) | 0xFF000000) == (arrow | 0xFF000000)) {
                if (first < 0)
                    first = x;
                ++width;
            }
        }
        if (width > 0)
            rows.append({first, width});
    }
    QVERIFY2(rows.size() >= 4, qPrintable(QStringLiteral("%1 rows").arg(rows.size())));
    const int widest =
        std::max_element(rows.begin(), rows.end(), [](auto a, auto b) { return a.second < b.second; })->second;
    QVERIFY2(widest >= 7, qPrintable(QStringLiteral("%1 wide").arg(widest)));
    const int tip = pointsUp ? rows.first().second : rows.last().second;
    const int base = pointsUp ? rows.last().second : rows.first().second;
    QVERIFY(tip < base);
}

QTEST_MAIN(TestZoomedArrows)
#include "tst_zoomed_arrows.moc"
