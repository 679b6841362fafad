// Results too wide for their boxes, as huge spans give them: each is shown with digits of its
// mantissa or fraction left out at "…", never its sign, integer digits, exponent or unit, with
// its whole text in the tooltip, the clipboard and the screen reader's text; results that fit,
// and typed values, are shown as line edits show them.
#include "cut_result.h"
#include "shown_window.h"
#include "text_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QChar kEllipsis(0x2026);

} // namespace

class TestResultBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void tooWideResultKeepsItsMagnitude_data();
    void tooWideResultKeepsItsMagnitude();
    void noGlyphIsCutByTheBoxEdge_data() { tooWideResultKeepsItsMagnitude_data(); }
    void noGlyphIsCutByTheBoxEdge();
    void resultsThatFitAreShownWhole_data();
    void resultsThatFitAreShownWhole();
    void typedValuesScrollAsTyped();
    void editingShowsTheWholeLine();
    void copyGivesTheWholeText();
    void pastedMegabyteIsCutAtOnce();
    void screenReaderReadsTheWholeText();

private:
    TextBox *box(const char *name) const { return formControl<TextBox>(*m_window, name); }
    // Span 500 m, cantilever: 8.7 × 50000⁴ / (8 × 2.1e6 × 3000) = 1078869047.62 cm, and 2 × 50000⁴
    // / (8 × 2.1e6 × 3000) = 248015873.02 cm; 50000 / 240 = 208.33 and 50000 / 360 = 138.89.
    void designLongCantilever();
    void design(const QString &span, const QString &inertia, int row);
    void designFromData();
    void clickDesign() { QTest::mouseClick(formControl<QPushButton>(*m_window, "Command1"), Qt::LeftButton); }

    std::unique_ptr<Form_def> m_window;
};

void TestResultBoxes::init()
{
    m_window = showWindow();
    QVERIFY(m_window);
}

void TestResultBoxes::designLongCantilever()
{
    box("Text5")->setText(QStringLiteral("500"));
    pickSupportRow(*m_window, 2);
    clickDesign();
}

void TestResultBoxes::design(const QString &span, const QString &inertia, int row)
{
    box("Text4")->setText(inertia);
    box("Text5")->setText(span);
    pickSupportRow(*m_window, row);
    clickDesign();
}

void TestResultBoxes::designFromData()
{
    QFETCH(QString, span);
    QFETCH(QString, inertia);
    QFETCH(int, row);
    design(span, inertia, row);
}

void TestResultBoxes::tooWideResultKeepsItsMagnitude_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("inertia");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("whole");
    // What is shown: `kept`, a point and as many of `digits` as fit, "…", `tail`.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("tail");

    // Span 1e9 m, simple: L = 1e11 cm, 5 × 8.7 × 1e44 / (384 × 2.1e6 × 3000) = 4.35e45 / 2.4192e12
    // = 1.798115079365079...e33 cm, and 5 × 2 × 1e44 / 2.4192e12 = 4.133597883597883...e32 cm;
    // 1e11 / 240 = 416666666.67, in single precision 416666656 (a multiple of 32), and 1e11 / 360
    // = 277777777.78, in single precision 277777792: 7 digits each.
    const QString huge = u"1e9"_s, inertia = u"3000"_s;
    QTest::newRow("span 1e9, Text6") << huge << inertia << 0 << u"Text6"_s << u"1.79811507936508e+33 cm"_s << u"1"_s
                                     << u"79811507936508"_s << u"e+33 cm"_s;
    QTest::newRow("span 1e9, Text9") << huge << inertia << 0 << u"Text9"_s << u"4.13359788359788e+32 cm"_s << u"4"_s
                                     << u"13359788359788"_s << u"e+32 cm"_s;
    QTest::newRow("span 1e9, Text7") << huge << inertia << 0 << u"Text7"_s << u"4.166667e+08 cm"_s << u"4"_s
                                     << u"166667"_s << u"e+08 cm"_s;
    QTest::newRow("span 1e9, Text8") << huge << inertia << 0 << u"Text8"_s << u"2.777778e+08 cm"_s << u"2"_s
                                     << u"777778"_s << u"e+08 cm"_s;
    // With the inertia -3000 the deflections change their sign alone.
    QTest::newRow("span 1e9, negative, Text6") << huge << u"-3000"_s << 0 << u"Text6"_s << u"-1.79811507936508e+33 cm"_s
                                               << u"-1"_s << u"79811507936508"_s << u"e+33 cm"_s;
    // Span 1e6 m: L = 1e8 cm, L⁴ = 1e32, so 1.798115...e21 and 4.133597...e20 cm; 1e8 / 240 =
    // 416666.67 in single precision is 416666.65625 (a multiple of 1/32), rounded to 416666.66 and
    // back to 416666.65625: "416666.7" in 7 digits; 1e8 / 360 = 277777.78125 likewise "277777.8".
    // Their six integer digits and the unit do not fit: 4.166667 × 10⁵ and 2.777778 × 10⁵.
    const QString large = u"1e6"_s;
    QTest::newRow("span 1e6, Text6") << large << inertia << 0 << u"Text6"_s << u"1.79811507936508e+21 cm"_s << u"1"_s
                                     << u"79811507936508"_s << u"e+21 cm"_s;
    QTest::newRow("span 1e6, Text9") << large << inertia << 0 << u"Text9"_s << u"4.13359788359788e+20 cm"_s << u"4"_s
                                     << u"13359788359788"_s << u"e+20 cm"_s;
    QTest::newRow("span 1e6, Text7, plain")
        << large << inertia << 0 << u"Text7"_s << u"416666.7 cm"_s << u"4"_s << u"166667"_s << u"e+05 cm"_s;
    QTest::newRow("span 1e6, Text8, plain")
        << large << inertia << 0 << u"Text8"_s << u"277777.8 cm"_s << u"2"_s << u"777778"_s << u"e+05 cm"_s;
    // Span 500 m, cantilever (see designLongCantilever): 1078869047.62 = 1.07886904762 × 10⁹ and
    // 248015873.02 = 2.4801587302 × 10⁸; 208.33 keeps its three integer digits.
    const QString cantilever = u"500"_s;
    QTest::newRow("cantilever 500 m, Text6") << cantilever << inertia << 2 << u"Text6"_s << u"1078869047.62 cm"_s
                                             << u"1"_s << u"07886904762"_s << u"e+09 cm"_s;
    QTest::newRow("cantilever 500 m, Text9") << cantilever << inertia << 2 << u"Text9"_s << u"248015873.02 cm"_s
                                             << u"2"_s << u"4801587302"_s << u"e+08 cm"_s;
    QTest::newRow("cantilever 500 m, Text7, its fraction cut")
        << cantilever << inertia << 2 << u"Text7"_s << u"208.33 cm"_s << u"208"_s << u"33"_s << u" cm"_s;
}

void TestResultBoxes::tooWideResultKeepsItsMagnitude()
{
    QFETCH(QString, name);
    QFETCH(QString, whole);
    QFETCH(QString, kept);
    QFETCH(QString, digits);
    QFETCH(QString, tail);
    designFromData();
    TextBox *result = box(qPrintable(name));
    QCOMPARE(result->text(), whole);
    const QString shown = result->shownText();
    QVERIFY2(isCutOf(shown, kept, u"."_s, digits, tail), qPrintable(shown));
    QCOMPARE(result->toolTip(), whole);
}

// The last column inside the box's two-pixel frame shows the box's face: what is drawn ends
// inside the box, the exponent and the unit included.
void TestResultBoxes::noGlyphIsCutByTheBoxEdge()
{
    QFETCH(QString, name);
    designFromData();
    TextBox *result = box(qPrintable(name));
    QVERIFY2(endsInsideItsFrame(*result), qPrintable(result->shownText()));
}

void TestResultBoxes::resultsThatFitAreShownWhole_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("inertia");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("total");
    QTest::newRow("defaults, simple") << u"5"_s << u"3000"_s << 0 << u"1.12 cm"_s;
    // 5 × 8.7 × 500⁴ / (384 × 2.1e6 × 1e30) = 3.4e-27 cm, and the live load's 7.8e-28 cm: "0 cm".
    QTest::newRow("inertia 1e30, tiny results") << u"5"_s << u"1e30"_s << 0 << u"0 cm"_s;
}

// After results too wide, as the user tries another design.
void TestResultBoxes::resultsThatFitAreShownWhole()
{
    QFETCH(QString, total);
    designLongCantilever();
    designFromData();
    QCOMPARE(box("Text6")->text(), total);
    for (const char *name : {"Text6", "Text7", "Text8", "Text9", "Text10"}) {
        TextBox *result = box(name);
        QVERIFY(!result->text().isEmpty());
        QCOMPARE(result->shownText(), result->text());
        QCOMPARE(result->toolTip(), QString());
    }
}

void TestResultBoxes::typedValuesScrollAsTyped()
{
    const QString typed = QStringLiteral("1234567890123456789012345");
    TextBox *dead = box("Text1");
    dead->setText(typed);
    box("Text2")->setFocus();
    QCOMPARE(dead->shownText(), typed);
    QCOMPARE(dead->toolTip(), QString());
}

// Tabbed into, the whole text is selected and still shown cut; once the caret moves the user
// is editing, and the line scrolls as in any line edit; leaving the box cuts it again.
void TestResultBoxes::editingShowsTheWholeLine()
{
    designLongCantilever();
    TextBox *result = box("Text6");
    result->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(result->hasFocus());
    // A box tabbed into selects its text once a screen reader has been told of the focus.
    QTRY_COMPARE(result->selectedText(), result->text());
    QVERIFY(result->shownText().contains(kEllipsis));
    QTest::keyClick(result, Qt::Key_End);
    QCOMPARE(result->shownText(), result->text());
    box("Text7")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!result->hasFocus());
    QVERIFY(result->shownText().contains(kEllipsis));
}

void TestResultBoxes::copyGivesTheWholeText()
{
    designLongCantilever();
    TextBox *result = box("Text6");
    result->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(result->hasFocus());
    QTRY_VERIFY(result->hasSelectedText());
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(result, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1078869047.62 cm"));
}

// A result box takes what the user types too: a megabyte pasted (of which a line edit keeps its
// longest text) is cut like a result, and as fast.
void TestResultBoxes::pastedMegabyteIsCutAtOnce()
{
    const QString megabyte(1 << 20, QLatin1Char('8'));
    TextBox *result = box("Text6");
    result->setText(megabyte);
    result->repaint();
    const QString shown = result->shownText();
    QVERIFY(shown.endsWith(kEllipsis));
    QVERIFY(shown.size() > 1 && shown.size() < 100);
    QCOMPARE(result->toolTip(), result->text());
}

void TestResultBoxes::screenReaderReadsTheWholeText()
{
    designLongCantilever();
    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(box("Text6"));
    QAccessibleTextInterface *text = result->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("1078869047.62 cm"));
    QCOMPARE(result->text(QAccessible::Value), QStringLiteral("1078869047.62 cm"));
}

QTEST_MAIN(TestResultBoxes)
#include "tst_result_boxes.moc"
