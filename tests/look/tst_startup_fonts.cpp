// Start-up loads only the faces the window shows: building the text boxes must not load the
// desktop's font, and it leaves the application's and the window's fonts as they were.
#include "application.h"
#include "main_window.h"

#include <QApplication>
#include <QTest>

#include <QtGui/private/qfont_p.h>

namespace {

// The font requests made so far, by the families they asked for.
QList<QStringList> requestedFamilies()
{
    QList<QStringList> families;
    const QFontCache::EngineDataCache &cache = QFontCache::instance()->engineDataCache;
    for (auto it = cache.cbegin(); it != cache.cend(); ++it)
        families << it.key().families;
    return families;
}

} // namespace

class TestStartupFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void firstFrameLoadsNoDesktopFont();
};

void TestStartupFonts::firstFrameLoadsNoDesktopFont()
{
    // A desktop face of the test's own choosing, one that the design never names.
    const QFont desktopFont(QStringLiteral("DejaVu Serif"), 9);
    QApplication::setFont(desktopFont);
    QVERIFY(!requestedFamilies().contains(desktopFont.families()));

    Form_def window;
    QCOMPARE(QApplication::font(), desktopFont);
    QVERIFY(!window.testAttribute(Qt::WA_SetFont));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();

    const QList<QStringList> requested = requestedFamilies();
    QVERIFY(!requested.isEmpty());
    QVERIFY2(!requested.contains(desktopFont.families()), qPrintable(desktopFont.family()));
}

QTEST_MAIN(TestStartupFonts)
#include "tst_startup_fonts.moc"
