// Results too wide for their boxes, as a 500 m cantilever gives them: each is shown cut at its
// end by "…", never cut to other digits, with its whole text in the tooltip, the clipboard and
// the screen reader's text; results that fit, and typed values, are shown as line edits show them.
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

    void tooWideResultIsCutAtItsEnd_data();
    void tooWideResultIsCutAtItsEnd();
    void noGlyphIsCutByTheBoxEdge_data() { tooWideResultIsCutAtItsEnd_data(); }
    void noGlyphIsCutByTheBoxEdge();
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

void TestResultBoxes::tooWideResultIsCutAtItsEnd_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("whole");
    QTest::newRow("Text6, total deflection") << u"Text6"_s << u"1078869047.62 cm"_s;
    QTest::newRow("Text9, live-load deflection") << u"Text9"_s << u"248015873.02 cm"_s;
    QTest::newRow("Text7, span/240, its unit cut") << u"Text7"_s << u"208.33 cm"_s;
}

void TestResultBoxes::tooWideResultIsCutAtItsEnd()
{
    QFETCH(QString, name);
    QFETCH(QString, whole);
    designLongCantilever();
    TextBox *result = box(qPrintable(name));
    QCOMPARE(result->text(), whole);
    const QString shown = result->shownText();
    QVERIFY2(shown.endsWith(kEllipsis), qPrintable(shown));
    QVERIFY2(whole.startsWith(shown.chopped(1)), qPrintable(shown));
    QVERIFY2(shown.size() > 1, qPrintable(shown));
    QCOMPARE(result->toolTip(), whole);
}

// The last column inside the box's two-pixel frame shows the box's face: what is drawn ends
// inside the box.
void TestResultBoxes::noGlyphIsCutByTheBoxEdge()
{
    QFETCH(QString, name);
    designLongCantilever();
    TextBox *result = box(qPrintable(name));
    const QImage image = result->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor face = result->palette().color(QPalette::Base);
    const int lastColumn = int((result->width() - 3) * ratio);
    for (int y = int(4 * ratio); y < int((result->height() - 4) * ratio); ++y)
        QCOMPARE(QColor(image.pixel(lastColumn, y)), face);
}

void TestResultBoxes::resultsThatFitAreShownWhole()
{
    designLongCantilever();
    box("Text5")->setText(QStringLiteral("5"));
    pickSupportRow(*m_window, 0);
    clickDesign();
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
    QVERIFY(result->shownText().endsWith(kEllipsis));
    QTest::keyClick(result, Qt::Key_End);
    QCOMPARE(result->shownText(), result->text());
    box("Text7")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!result->hasFocus());
    QVERIFY(result->shownText().endsWith(kEllipsis));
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
