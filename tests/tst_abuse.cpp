// Abuse of the window: a megabyte of text pasted into a box, and ten thousand "Design"
// clicks that must give the same texts every time without the program's memory growing.
#include "message_catcher.h"
#include "numbers.h"
#include "resident_memory.h"
#include "shown_window.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMegabyte = 1 << 20;

} // namespace

class TestAbuse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init();
    // Each test gets its own window, so text or a selection left by one can't reach the next.
    void cleanup() { m_window.reset(); }

    void hugeTextsAreReadPromptly_data();
    void hugeTextsAreReadPromptly();
    void pastedMegabyteIsATypeMismatch();
    void tenThousandClicksGiveTheSameTexts();

private:
    QLineEdit *box(const char *name) const { return formControl(*m_window, name); }
    QPushButton *designButton() const { return formControl<QPushButton>(*m_window, "Command1"); }

    std::unique_ptr<Form_def> m_window;
};

void TestAbuse::init()
{
    m_window = showWindow();
    // showWindow() gives nullptr when the window never became active; failing here keeps the test
    // function from running and dereferencing it.
    QVERIFY(m_window);
}

void TestAbuse::hugeTextsAreReadPromptly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind"); // -1 for a number

    QTest::newRow("a megabyte of digits") << QString(kMegabyte, QLatin1Char('7')) << int(ErrorKind::Overflow);
    QTest::newRow("a megabyte of zeros, then 1") << QString(kMegabyte, QLatin1Char('0')) + QLatin1Char('1') << -1;
    QTest::newRow("a megabyte of blanks") << QString(kMegabyte, QLatin1Char(' ')) << int(ErrorKind::TypeMismatch);
    QTest::newRow("a megabyte of fraction digits") << QStringLiteral("0.") + QString(kMegabyte, QLatin1Char('3')) << -1;
    QTest::newRow("a megabyte of exponent digits") << QStringLiteral("1e") + QString(kMegabyte, QLatin1Char('9'))
                                                   << int(ErrorKind::Overflow);
}

void TestAbuse::hugeTextsAreReadPromptly()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QElapsedTimer timer;
    timer.start();
    // Stays -1 when nothing is thrown, which is what the rows that expect a number compare with.
    int raised = -1;
    try {
        readDesignValue(text);
    } catch (const CalculationError &error) {
        raised = int(error.kind());
    }
    QCOMPARE(raised, kind);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
}

void TestAbuse::pastedMegabyteIsATypeMismatch()
{
    QString megabyte;
    megabyte.reserve(kMegabyte);
    // Each append adds ten characters, so the loop ends at 1048580, four past kMegabyte.
    while (megabyte.size() < kMegabyte)
        megabyte += QStringLiteral("12.5 kg/m ");
    QApplication::clipboard()->setText(megabyte);

    QLineEdit *liveLoad = box("Text2");
    liveLoad->setFocus();
    // With everything selected, the paste replaces the box's text instead of being inserted into
    // it.
    liveLoad->selectAll();
    QTest::keyClick(liveLoad, Qt::Key_V, Qt::ControlModifier);
    // A line edit cuts pasted text to its maximum length, so this asks only for a long text, not
    // the whole megabyte.
    QVERIFY(liveLoad->text().size() > 1000);

    formControl<QListWidget>(*m_window, "List1")->setCurrentRow(0);
    QElapsedTimer timer;
    timer.start();
    // Made before the click: should the box run its own event loop inside click(), only a timer
    // already queued can answer it.
    MessageCatcher catcher;
    designButton()->click();
    QTRY_VERIFY(catcher.seen);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QVERIFY(catcher.text.startsWith(QLatin1String("Type mismatch")));
    QVERIFY(catcher.text.contains(QLatin1String("live load")));
    // The failed design must leave no result behind.
    QVERIFY(box("Text6")->text().isEmpty());
}

void TestAbuse::tenThousandClicksGiveTheSameTexts()
{
    formControl<QListWidget>(*m_window, "List1")->setCurrentRow(0);
    const char *const outputs[] = {"Text6", "Text7", "Text8", "Text9", "Text10"};
    // The first four are those of a simple 5 m span: 5 × 8.7 × 500⁴ / (3000 × 8.064e8) = 1.12, 500
    // / 240 = 2.08, 500 / 360 = 1.39, and with a load of 2 in place of 8.7, 0.26. The spaces in
    // the last count too, as the texts are compared exactly.
    const QStringList expected = {u"1.12 cm"_s, u"2.08 cm"_s, u"1.39 cm"_s, u"0.26 cm"_s, u" 2.5  cm"_s};

    // Returns a bool because QVERIFY would only return from the lambda, not from the test.
    auto clickAndCheck = [&](int clicks) {
        for (int click = 0; click < clicks; ++click) {
            designButton()->click();
            // Handles what a click has posted before the next one, so that pending events don't
            // pile up and count as growth.
            QCoreApplication::processEvents();
            for (int i = 0; i < 5; ++i) {
                if (box(outputs[i])->text() != expected[i])
                    return false;
            }
        }
        return true;
    };

    QVERIFY(clickAndCheck(500)); // warm-up: caches, fonts, allocator pools
    const qint64 before = residentBytes();
    QVERIFY(clickAndCheck(10000));
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory in quarantine; there its leak checker stands in.
    const qint64 growth = residentBytes() - before;
    // A mebibyte over 10000 clicks is about 105 bytes a click, so even a small block kept by each
    // click fails.
    QVERIFY2(growth < 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
#else
    Q_UNUSED(before);
#endif
}

QTEST_MAIN(TestAbuse)
#include "tst_abuse.moc"
