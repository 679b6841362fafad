// Abuse of the window: texts of a megabyte, read in time that grows linearly with them, one
// pasted into a box, and ten thousand "Design" clicks that must give the same texts every time
// and leave nothing behind.
#include "growth.h"
#include "message_catcher.h"
#include "numbers.h"
#include "shown_window.h"

#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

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
    void cleanup() { m_window.reset(); }

    void hugeTextsAreReadInLinearTime_data();
    void hugeTextsAreReadInLinearTime();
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
    QVERIFY(m_window);
}

void TestAbuse::hugeTextsAreReadInLinearTime_data()
{
    // A text of `size` characters: the prefix, then `repeated` up to the size, then the suffix.
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QChar>("repeated");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("kind"); // of a megabyte's error; -1 for a number

    QTest::newRow("digits") << QString() << QChar(u'7') << QString() << int(ErrorKind::Overflow);
    QTest::newRow("zeros, then 1") << QString() << QChar(u'0') << u"1"_s << -1;
    QTest::newRow("blanks") << QString() << QChar(u' ') << QString() << int(ErrorKind::TypeMismatch);
    QTest::newRow("fraction digits") << u"0."_s << QChar(u'3') << QString() << -1;
    QTest::newRow("exponent digits") << u"1e"_s << QChar(u'9') << QString() << int(ErrorKind::Overflow);
}

void TestAbuse::hugeTextsAreReadInLinearTime()
{
    QFETCH(QString, prefix);
    QFETCH(QChar, repeated);
    QFETCH(QString, suffix);
    QFETCH(int, kind);
    std::u16string text;
    const auto makeText = [&](int size) {
        text = (prefix + QString(size - prefix.size() - suffix.size(), repeated) + suffix).toStdU16String();
    };
    int raised = -1;
    const auto read = [&] {
        const Checked<float> value = readDesignValue(text, LocaleSymbols());
        raised = value.ok() ? -1 : int(value.error().kind);
    };

    makeText(kMegabyte);
    read();
    QCOMPARE(raised, kind);
    const double growth = timeGrowth(2048, makeText, read);
    QVERIFY2(growth < kLinearGrowthBound,
             qPrintable(u"%1n took %2 times as long as n"_s.arg(kGrowthFactor).arg(growth)));
}

void TestAbuse::pastedMegabyteIsATypeMismatch()
{
    QString megabyte;
    megabyte.reserve(kMegabyte);
    while (megabyte.size() < kMegabyte)
        megabyte += QStringLiteral("12.5 kg/m ");
    QApplication::clipboard()->setText(megabyte);

    QLineEdit *liveLoad = box("Text2");
    liveLoad->setFocus();
    liveLoad->selectAll();
    QTest::keyClick(liveLoad, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(liveLoad->text().size() > 1000);

    formControl<QListWidget>(*m_window, "List1")->setCurrentRow(0);
    MessageCatcher catcher;
    designButton()->click();
    QTRY_VERIFY(catcher.seen);
    QVERIFY(catcher.text.section(QLatin1Char('\n'), 0, 0).contains(QLatin1String("Type mismatch")));
    QVERIFY(catcher.text.contains(QLatin1String("live load")));
    QVERIFY(box("Text6")->text().isEmpty());
}

void TestAbuse::tenThousandClicksGiveTheSameTexts()
{
    formControl<QListWidget>(*m_window, "List1")->setCurrentRow(0);
    const char *const outputs[] = {"Text6", "Text7", "Text8", "Text9", "Text10"};
    const QStringList expected = {u"1.12 cm"_s, u"2.08 cm"_s, u"1.39 cm"_s, u"0.26 cm"_s, u" 2.5  cm"_s};

    auto clickAndCheck = [&](int clicks) {
        for (int click = 0; click < clicks; ++click) {
            designButton()->click();
            QCoreApplication::processEvents();
            for (int i = 0; i < 5; ++i) {
                if (box(outputs[i])->text() != expected[i])
                    return false;
            }
        }
        return true;
    };

    // Nothing a click makes outlives it: no control, dialog or other object is left behind.
    // (What the process's memory does over the clicks is measured by bench/bench_design_clicks,
    // and AddressSanitizer's leak checker watches every test.)
    QVERIFY(clickAndCheck(1));
    const qsizetype objects = m_window->findChildren<QObject *>().size();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    QVERIFY(clickAndCheck(10000));
    QCOMPARE(m_window->findChildren<QObject *>().size(), objects);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

QTEST_MAIN(TestAbuse)
#include "tst_abuse.moc"
