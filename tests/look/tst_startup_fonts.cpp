// Start-up loads only the faces the window shows: building the text boxes must not load the
// desktop's font, and it leaves the application's and the window's fonts as they were.
#include "application.h"
#include "building_font.h"
#include "design_fonts.h"
#include "main_window.h"

#include <QApplication>
#include <QLineEdit>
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
    void boxBuiltInTheFaceLoadsNoDesktopFont();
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

// A text box built while the face is the building font lays out its empty text in that face
// alone; once it is built, the desktop's font is the application's again, and the window has
// none of its own, so that the error report and the menus keep the desktop's.
void TestStartupFonts::boxBuiltInTheFaceLoadsNoDesktopFont()
{
    const QFont desktopFont(QStringLiteral("DejaVu Sans Mono"), 10);
    QApplication::setFont(desktopFont);
    QVERIFY(!requestedFamilies().contains(desktopFont.families()));
    const QFont face = designFont(Face::MsSansSerif, 12);

    QWidget window;
    QLineEdit *box = nullptr;
    {
        const BuildingFont building(&window, face);
        box = new QLineEdit(&window);
        box->setFont(face);
    }
    QCOMPARE(QApplication::font(), desktopFont);
    QVERIFY(!window.testAttribute(Qt::WA_SetFont));
    QCOMPARE(box->font(), face);
    QVERIFY2(!requestedFamilies().contains(desktopFont.families()), qPrintable(desktopFont.family()));
}

QTEST_MAIN(TestStartupFonts)
#include "tst_startup_fonts.moc"
