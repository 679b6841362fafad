// Start-up maps only what the window needs: its icon is compiled in pixel by pixel, so the
// first frame loads none of the toolkit's image-format or icon-engine plugins, nor the SVG
// module that the SVG ones bring.
#include "application.h"
#include "main_window.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

// The names of the shared objects the process maps whose path contains `part`.
QStringList mapped(const QByteArray &part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString name = QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
        if (line.contains(part) && !names.contains(name))
            names << name;
    }
    return names;
}

} // namespace

class TestStartupLibraries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void firstFrameMapsNoImagePlugin();
};

void TestStartupLibraries::firstFrameMapsNoImagePlugin()
{
    Form_def window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grab();
    QVERIFY(!window.windowIcon().isNull());

    QCOMPARE(mapped("libQt6Svg"), QStringList());
    QCOMPARE(mapped("/imageformats/"), QStringList());
    QCOMPARE(mapped("/iconengines/"), QStringList());
    // The toolkit's own libraries are seen, so the maps were read.
    QVERIFY(!mapped("libQt6Widgets").isEmpty());
}

QTEST_MAIN(TestStartupLibraries)
#include "tst_startup_libraries.moc"
