// What a screen reader gets from a text box of the window, asked the way the accessibility bridge
// asks: the characters, words, sentences and lines at every offset of awkward texts; one
// attribute run over the whole text; the caret, the selection, the places of the characters, and
// edits. A query that would never return is ended by the test watchdog (QTEST_FUNCTION_TIMEOUT,
// set by CTest), so it fails instead of hanging. Beside them, the faults of the toolkit's own
// interface that the box's works around, so that this says when an upgrade of Qt mends them.
#include "accessible_text_box.h"
#include "growth.h"
#include "shown_window.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Run as `tst_accessible_text_box --ask-toolkit-word TEXT OFFSET` (TEXT percent-encoded in
// UTF-8), the test asks the toolkit's own interface of a plain QLineEdit for the word at OFFSET
// of TEXT, in a process of its own, since the toolkit's answer may never come.
constexpr char kAskToolkitWord[] = "--ask-toolkit-word";

int askToolkitForAWord(const QString &text, int offset)
{
    QLineEdit plain;
    plain.setText(text);
    QAccessibleTextInterface *toolkit = QAccessible::queryAccessibleInterface(&plain)->textInterface();
    std::puts("asking");
    std::fflush(stdout);
    int start = -1;
    int end = -1;
    toolkit->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
    std::puts("answered");
    std::fflush(stdout);
    return 0;
}

enum class Query { Before, At, After };

// The longest text a box accepts (its maximum length): "650 " over and over, cut to 32767.
QString longPaste()
{
    return QStringLiteral("650 ").repeated(8192).left(32767);
}

const char *boundaryName(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return "char";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "none";
    }
    return "?";
}

struct Answer
{
    QString text;
    int start = -2;
    int end = -2;
};

Answer ask(QAccessibleTextInterface *text, Query query, int offset, QAccessible::TextBoundaryType type)
{
    Answer answer;
    switch (query) {
    case Query::Before:
        answer.text = text->textBeforeOffset(offset, type, &answer.start, &answer.end);
        break;
    case Query::At:
        answer.text = text->textAtOffset(offset, type, &answer.start, &answer.end);
        break;
    case Query::After:
        answer.text = text->textAfterOffset(offset, type, &answer.start, &answer.end);
        break;
    }
    return answer;
}

const QAccessible::TextBoundaryType kAllBoundaries[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                                        QAccessible::SentenceBoundary,  QAccessible::ParagraphBoundary,
                                                        QAccessible::LineBoundary,      QAccessible::NoBoundary};

} // namespace

Q_DECLARE_METATYPE(Query)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class TestAccessibleTextBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void boundariesAtOffsets_data();
    void boundariesAtOffsets();
    void unitsTileTheTextAtEveryOffset_data();
    void unitsTileTheTextAtEveryOffset();
    void oneAttributeRunCoversTheText_data();
    void oneAttributeRunCoversTheText();
    void tellsTheBoxAsAnEditableText();
    void caretAndSelection();
    void charactersLieInTheBoxInOrder();
    void rectanglesOfALongPasteGrowLinearly();
    void editsGoThroughTheBox();
    void readOnlyBoxTakesNoEdits();
    void plainLineEditsKeepTheToolkitsInterface();
    void toolkitStillHangsOnSomeWords_data();
    void toolkitStillHangsOnSomeWords();
    void toolkitStillGivesEmptyAttributeRuns();

private:
    QLineEdit *box() const { return formControl(*m_window, "Text1"); }
    QAccessibleInterface *accessible() const { return QAccessible::queryAccessibleInterface(box()); }
    QAccessibleTextInterface *textInterface() const { return accessible()->textInterface(); }

    std::unique_ptr<Form_def> m_window;
};

void TestAccessibleTextBox::init()
{
    m_window = showWindow();
    QVERIFY(m_window);
    QVERIFY(textInterface());
}

void TestAccessibleTextBox::boundariesAtOffsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Query>("query");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");

    constexpr auto Char = QAccessible::CharBoundary;
    constexpr auto Word = QAccessible::WordBoundary;
    constexpr auto Sentence = QAccessible::SentenceBoundary;
    constexpr auto Line = QAccessible::LineBoundary;
    constexpr auto Paragraph = QAccessible::ParagraphBoundary;
    constexpr auto All = QAccessible::NoBoundary;
    constexpr Query At = Query::At;
    constexpr Query Before = Query::Before;
    constexpr Query After = Query::After;

    const auto row = [](const char *tag, const QString &text, Query query, int offset,
                        QAccessible::TextBoundaryType boundary, int start, int end, QAnyStringView expected) {
        QTest::newRow(tag) << text << query << offset << boundary << start << end << expected.toString();
    };

    // A default value: the end of the text belongs to its one word and line, not to a character.
    const QString d650 = QStringLiteral("650");
    row("650: char at 0", d650, At, 0, Char, 0, 1, "6");
    row("650: char at 2", d650, At, 2, Char, 2, 3, "0");
    row("650: char at the end", d650, At, 3, Char, 3, 3, "");
    row("650: word at 0", d650, At, 0, Word, 0, 3, "650");
    row("650: word at 1", d650, At, 1, Word, 0, 3, "650");
    row("650: word at the end", d650, At, 3, Word, 0, 3, "650");
    row("650: sentence at the end", d650, At, 3, Sentence, 0, 3, "650");
    row("650: line at 0", d650, At, 0, Line, 0, 3, "650");
    row("650: line at the end", d650, At, 3, Line, 0, 3, "650");
    row("650: paragraph at the end", d650, At, 3, Paragraph, 0, 3, "650");
    row("650: whole text at 1", d650, At, 1, All, 0, 3, "650");
    row("650: char before the end", d650, Before, 3, Char, 2, 3, "0");
    row("650: char before 0", d650, Before, 0, Char, 0, 0, "");
    row("650: char after 1", d650, After, 1, Char, 2, 3, "0");
    row("650: char after the last", d650, After, 2, Char, 3, 3, "");
    row("650: word before the end", d650, Before, 3, Word, 0, 0, "");
    row("650: word after 0", d650, After, 0, Word, 3, 3, "");
    row("650: line after the end", d650, After, 3, Line, 3, 3, "");
    row("650: offset -1", d650, At, -1, Word, -1, -1, "");
    row("650: offset past the end", d650, At, 4, Line, -1, -1, "");

    // The practical limit: blanks before the first word are a unit; a word keeps the blanks after it.
    const QString limit = QStringLiteral(" 2.5  cm");
    row("limit: word at the leading blank", limit, At, 0, Word, 0, 1, " ");
    row("limit: word at 1", limit, At, 1, Word, 1, 6, "2.5  ");
    row("limit: word at the point", limit, At, 2, Word, 1, 6, "2.5  ");
    row("limit: word at a trailing blank", limit, At, 5, Word, 1, 6, "2.5  ");
    row("limit: word at 6", limit, At, 6, Word, 6, 8, "cm");
    row("limit: word at the end", limit, At, 8, Word, 6, 8, "cm");
    row("limit: word before the end", limit, Before, 8, Word, 1, 6, "2.5  ");
    row("limit: word before 6", limit, Before, 6, Word, 1, 6, "2.5  ");
    row("limit: word before the leading blank", limit, Before, 0, Word, 0, 0, "");
    row("limit: word after the leading blank", limit, After, 0, Word, 1, 6, "2.5  ");
    row("limit: word after 3", limit, After, 3, Word, 6, 8, "cm");
    row("limit: word after the last", limit, After, 7, Word, 8, 8, "");
    row("limit: char at the leading blank", limit, At, 0, Char, 0, 1, " ");
    row("limit: char at the end", limit, At, 8, Char, 8, 8, "");
    row("limit: sentence at 4", limit, At, 4, Sentence, 0, 8, " 2.5  cm");
    row("limit: line at the end", limit, At, 8, Line, 0, 8, " 2.5  cm");

    // A result.
    const QString result = QStringLiteral("1.12 cm");
    row("result: word at 0", result, At, 0, Word, 0, 5, "1.12 ");
    row("result: word at the blank", result, At, 4, Word, 0, 5, "1.12 ");
    row("result: word at 5", result, At, 5, Word, 5, 7, "cm");
    row("result: word at the end", result, At, 7, Word, 5, 7, "cm");
    row("result: char at 6", result, At, 6, Char, 6, 7, "m");
    row("result: char at the end", result, At, 7, Char, 7, 7, "");
    row("result: line at the end", result, At, 7, Line, 0, 7, "1.12 cm");

    // An emptied box: every unit is empty at offset 0, and there is no other offset.
    const QString empty;
    row("empty: char at 0", empty, At, 0, Char, 0, 0, "");
    row("empty: word at 0", empty, At, 0, Word, 0, 0, "");
    row("empty: sentence at 0", empty, At, 0, Sentence, 0, 0, "");
    row("empty: line at 0", empty, At, 0, Line, 0, 0, "");
    row("empty: word before 0", empty, Before, 0, Word, 0, 0, "");
    row("empty: word after 0", empty, After, 0, Word, 0, 0, "");
    row("empty: offset 1", empty, At, 1, Char, -1, -1, "");

    // Nothing but blanks: one unit of blanks.
    const QString blanks = QStringLiteral("   ");
    row("blanks: word at 0", blanks, At, 0, Word, 0, 3, "   ");
    row("blanks: word at the end", blanks, At, 3, Word, 0, 3, "   ");
    row("blanks: char at 1", blanks, At, 1, Char, 1, 2, " ");
    row("blanks: line at 2", blanks, At, 2, Line, 0, 3, "   ");

    // Persian and Arabic-Indic digits are one word, a character each.
    const QString persian = QStringLiteral("۶۵۰");
    row("Persian digits: word at 0", persian, At, 0, Word, 0, 3, "۶۵۰");
    row("Persian digits: word at the end", persian, At, 3, Word, 0, 3, "۶۵۰");
    row("Persian digits: char at 1", persian, At, 1, Char, 1, 2, "۵");
    const QString arabicIndic = QStringLiteral("٦٥٠");
    row("Arabic-Indic digits: word at 2", arabicIndic, At, 2, Word, 0, 3, "٦٥٠");
    row("Arabic-Indic digits: char at the end", arabicIndic, At, 3, Char, 3, 3, "");

    // The signs of the locales, in the C locale: grouping and decimal separators stay inside the
    // number. The toolkit's words end at ASCII signs only: the Persian minus, with the mark that
    // keeps it left of the digits, belongs to the one word; the Arabic mark before an ASCII minus
    // is a word of its own, and the minus another.
    const QString persianNegative = QStringLiteral("\u200E−۱٬۲۳۴٫۵");
    row("Persian -1234.5: word at the mark", persianNegative, At, 0, Word, 0, 9, "\u200E−۱٬۲۳۴٫۵");
    row("Persian -1234.5: word at the minus", persianNegative, At, 1, Word, 0, 9, "\u200E−۱٬۲۳۴٫۵");
    row("Persian -1234.5: word at the first digit", persianNegative, At, 2, Word, 0, 9, "\u200E−۱٬۲۳۴٫۵");
    row("Persian -1234.5: word at the decimal sign", persianNegative, At, 7, Word, 0, 9, "\u200E−۱٬۲۳۴٫۵");
    row("Persian -1234.5: word at the end", persianNegative, At, 9, Word, 0, 9, "\u200E−۱٬۲۳۴٫۵");
    row("Persian -1234.5: char at the mark", persianNegative, At, 0, Char, 0, 1, "\u200E");
    row("Persian -1234.5: char at the group sign", persianNegative, At, 3, Char, 3, 4, "٬");
    const QString arabicNegative = QStringLiteral("\u061C-١٬٢٣٤٫٥");
    row("Arabic -1234.5: word at the minus", arabicNegative, At, 1, Word, 1, 2, "-");
    row("Arabic -1234.5: word at the end", arabicNegative, At, 9, Word, 2, 9, "١٬٢٣٤٫٥");
    const QString grouped = QStringLiteral("1,234.5");
    row("grouped: word at the comma", grouped, At, 1, Word, 0, 7, "1,234.5");
    const QString german = QStringLiteral("2,5 cm");
    row("German decimal comma: word at the comma", german, At, 1, Word, 0, 4, "2,5 ");
    const QString exponent = QStringLiteral("1e39");
    row("exponent: word at the end", exponent, At, 4, Word, 0, 4, "1e39");

    // The longest paste a box takes.
    const QString paste = longPaste();
    row("paste: word at 0", paste, At, 0, Word, 0, 4, "650 ");
    row("paste: word in the middle", paste, At, 16385, Word, 16384, 16388, "650 ");
    row("paste: word at the end", paste, At, 32767, Word, 32764, 32767, "650");
    row("paste: word before the end", paste, Before, 32767, Word, 32760, 32764, "650 ");
    row("paste: char at the end", paste, At, 32767, Char, 32767, 32767, "");
    row("paste: char before the end", paste, Before, 32767, Char, 32766, 32767, "0");
    row("paste: line at the end", paste, At, 32767, Line, 0, 32767, paste);
}

void TestAccessibleTextBox::boundariesAtOffsets()
{
    QFETCH(QString, text);
    QFETCH(Query, query);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, expected);

    box()->setText(text);
    QCOMPARE(box()->text(), text);
    const Answer answer = ask(textInterface(), query, offset, boundary);
    QCOMPARE(answer.start, start);
    QCOMPARE(answer.end, end);
    QCOMPARE(answer.text, expected);
}

void TestAccessibleTextBox::unitsTileTheTextAtEveryOffset_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("650") << QStringLiteral("650");
    QTest::newRow("practical limit") << QStringLiteral(" 2.5  cm");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("    ");
    QTest::newRow("Persian negative") << QStringLiteral("\u200E−۱٬۲۳۴٫۵");
    QTest::newRow("Arabic-Indic with trailing blanks") << QStringLiteral("٦٥٠  ");
    QTest::newRow("letters and signs") << QStringLiteral("-abc, d. E?  f");
    QTest::newRow("a combining mark and a pair of surrogates") << QStringLiteral("ba\u0651 \U0001D7D9x");
    QTest::newRow("two sentences") << QStringLiteral("Span 5 m. Load 2 t.");
}

// For every offset, boundary and query: the answer comes at once, its text is the text between
// its offsets, the unit at an offset holds that offset, and the units before and after are its
// neighbours, so that stepping from unit to unit covers the text once.
void TestAccessibleTextBox::unitsTileTheTextAtEveryOffset()
{
    QFETCH(QString, text);
    box()->setText(text);
    QAccessibleTextInterface *iface = textInterface();
    const int length = int(text.size());

    for (QAccessible::TextBoundaryType boundary : kAllBoundaries) {
        for (int offset = 0; offset <= length; ++offset) {
            const QString where = QStringLiteral("%1 at %2").arg(QLatin1String(boundaryName(boundary))).arg(offset);
            const Answer at = ask(iface, Query::At, offset, boundary);
            const Answer before = ask(iface, Query::Before, offset, boundary);
            const Answer after = ask(iface, Query::After, offset, boundary);
            for (const Answer &answer : {at, before, after}) {
                QVERIFY2(0 <= answer.start && answer.start <= answer.end && answer.end <= length, qPrintable(where));
                QCOMPARE(answer.text, text.mid(answer.start, answer.end - answer.start));
            }
            const bool noCharacterHere = boundary == QAccessible::CharBoundary && offset == length;
            if (length > 0 && !noCharacterHere) {
                QVERIFY2(at.start <= offset && offset <= at.end && at.start < at.end, qPrintable(where));
                QVERIFY2(offset < at.end || at.end == length, qPrintable(where));
            }
            QVERIFY2(before.end == (before.text.isEmpty() ? 0 : at.start) || noCharacterHere, qPrintable(where));
            QVERIFY2(after.start == (after.text.isEmpty() ? length : at.end), qPrintable(where));
        }

        // Stepping forward from the first unit visits every character once.
        QString walked;
        for (Answer unit = ask(iface, Query::At, 0, boundary); !unit.text.isEmpty();
             unit = ask(iface, Query::After, unit.start, boundary)) {
            QCOMPARE(unit.start, int(walked.size()));
            walked += unit.text;
        }
        QCOMPARE(walked, text);
    }
}

void TestAccessibleTextBox::oneAttributeRunCoversTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");

    QTest::newRow("650 at 0") << QStringLiteral("650") << 0;
    QTest::newRow("650 at the last character") << QStringLiteral("650") << 2;
    QTest::newRow("650 at the end") << QStringLiteral("650") << 3;
    QTest::newRow("0.22 cm at the m") << QStringLiteral("0.22 cm") << 6;
    QTest::newRow("5 at 0") << QStringLiteral("5") << 0;
    QTest::newRow("empty at 0") << QString() << 0;
    QTest::newRow("paste in the middle") << longPaste() << 20000;
}

// A screen reader cuts what it speaks at the end of the attribute run, so the run is the whole text.
void TestAccessibleTextBox::oneAttributeRunCoversTheText()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    box()->setText(text);
    int start = -2;
    int end = -2;
    const QString attributes = textInterface()->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, int(text.size()));
    // Each attribute is name:value with a value, as the bridge reads them.
    for (const QString &attribute : attributes.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        QCOMPARE(attribute.split(QLatin1Char(':'), Qt::SkipEmptyParts).size(), 2);
    QVERIFY(attributes.contains(QLatin1String("font-weight:700;")));

    textInterface()->attributes(int(text.size()) + 1, &start, &end);
    QCOMPARE(start, -1);
    QCOMPARE(end, -1);
}

void TestAccessibleTextBox::tellsTheBoxAsAnEditableText()
{
    box()->setText(QStringLiteral("650"));
    QAccessibleInterface *iface = accessible();
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("650"));
    QVERIFY(iface->state().editable);
    QVERIFY(iface->state().focusable);
    QVERIFY(iface->state().selectableText);
    QVERIFY(!iface->state().readOnly);
    QVERIFY(iface->editableTextInterface());
    QCOMPARE(textInterface()->characterCount(), 3);
    QCOMPARE(textInterface()->text(0, 3), QStringLiteral("650"));
    QCOMPARE(textInterface()->text(1, 99), QStringLiteral("50"));
}

void TestAccessibleTextBox::caretAndSelection()
{
    box()->setText(QStringLiteral("1.12 cm"));
    QAccessibleTextInterface *text = textInterface();

    text->setCursorPosition(2);
    QCOMPARE(box()->cursorPosition(), 2);
    QCOMPARE(text->cursorPosition(), 2);
    QCOMPARE(text->selectionCount(), 0);
    int start = -2;
    int end = -2;
    text->selection(0, &start, &end);
    QCOMPARE(start, 2);
    QCOMPARE(end, 2);

    text->setSelection(0, 5, 7);
    QCOMPARE(box()->selectedText(), QStringLiteral("cm"));
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 5);
    QCOMPARE(end, 7);

    text->addSelection(0, 4);
    QCOMPARE(box()->selectedText(), QStringLiteral("1.12"));
    QCOMPARE(text->selectionCount(), 1);

    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    QVERIFY(!box()->hasSelectedText());

    text->setCursorPosition(99);
    QCOMPARE(box()->cursorPosition(), 7);
}

// Each character's rectangle lies inside the box, left of the next one, and the point in its
// middle is the character's offset.
void TestAccessibleTextBox::charactersLieInTheBoxInOrder()
{
    box()->setText(QStringLiteral("3000"));
    box()->setCursorPosition(0);
    QAccessibleTextInterface *text = textInterface();
    const QRect boxOnScreen(box()->mapToGlobal(QPoint(0, 0)), box()->size());

    int previousRight = boxOnScreen.left();
    for (int offset = 0; offset < 4; ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY(!character.isEmpty());
        QVERIFY(boxOnScreen.contains(character));
        QVERIFY(character.left() >= previousRight - 1);
        previousRight = character.right();
        QCOMPARE(text->offsetAtPoint(character.center()), offset);
    }
    QVERIFY(text->characterRect(4).isNull());
    QCOMPARE(text->offsetAtPoint(boxOnScreen.topLeft() - QPoint(5, 5)), -1);
}

// A reader's review of a line asks the rectangle of every character in it, as one query: the
// box measures the line once, so the time grows with the text, not with its square (the toolkit's
// took 16 s for the longest paste).
void TestAccessibleTextBox::rectanglesOfALongPasteGrowLinearly()
{
    const QString paste = longPaste();
    QAccessibleTextInterface *text = textInterface();
    QRect line;
    const auto setPaste = [&](int length) {
        box()->clear();
        box()->setText(paste.left(length));
    };
    const auto everyRectangle = [&] {
        line = QRect();
        for (int offset = 0; offset < text->characterCount(); ++offset)
            line |= text->characterRect(offset);
    };
    const double growth = timeGrowth(512, setPaste, everyRectangle);
    QVERIFY2(growth < kLinearGrowthBound,
             qPrintable(u"%1n took %2 times as long as n"_s.arg(kGrowthFactor).arg(growth)));

    setPaste(int(paste.size()));
    everyRectangle();
    QVERIFY(line.width() > 1000 * box()->fontMetrics().horizontalAdvance(u'6'));
}

void TestAccessibleTextBox::editsGoThroughTheBox()
{
    box()->setText(QStringLiteral("650"));
    QAccessibleEditableTextInterface *edit = accessible()->editableTextInterface();

    edit->insertText(3, QStringLiteral("0"));
    QCOMPARE(box()->text(), QStringLiteral("6500"));
    edit->deleteText(0, 1);
    QCOMPARE(box()->text(), QStringLiteral("500"));
    edit->replaceText(1, 3, QStringLiteral("5"));
    QCOMPARE(box()->text(), QStringLiteral("55"));
    edit->deleteText(1, 99);
    QCOMPARE(box()->text(), QStringLiteral("5"));
    box()->undo();
    QCOMPARE(box()->text(), QStringLiteral("55"));

    accessible()->setText(QAccessible::Value, QStringLiteral("200"));
    QCOMPARE(box()->text(), QStringLiteral("200"));
}

void TestAccessibleTextBox::readOnlyBoxTakesNoEdits()
{
    box()->setText(QStringLiteral("650"));
    box()->setReadOnly(true);
    QVERIFY(accessible()->state().readOnly);
    QVERIFY(!accessible()->state().editable);
    accessible()->editableTextInterface()->insertText(0, QStringLiteral("1"));
    accessible()->editableTextInterface()->deleteText(0, 3);
    QCOMPARE(box()->text(), QStringLiteral("650"));
}

// The window's interface is for its own boxes: any other line edit, such as the one in a file
// dialog's path, keeps the toolkit's.
void TestAccessibleTextBox::plainLineEditsKeepTheToolkitsInterface()
{
    QVERIFY(dynamic_cast<AccessibleTextBox *>(accessible()));
    QLineEdit plain;
    QAccessibleInterface *toolkit = QAccessible::queryAccessibleInterface(&plain);
    QVERIFY(toolkit && toolkit->textInterface());
    QVERIFY(!dynamic_cast<AccessibleTextBox *>(toolkit));
}

void TestAccessibleTextBox::toolkitStillHangsOnSomeWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::newRow("the end of the text") << u"650"_s << 3;
    QTest::newRow("a leading blank") << u" 2.5  cm"_s << 0;
}

// Asked for these words, the toolkit's interface (Qt 6.4) never answers. The probe process gets
// as long as it needs to start, then two seconds for the answer, which comes in microseconds
// where the fault is mended; then AccessibleTextBox's own word walk is no longer needed.
void TestAccessibleTextBox::toolkitStillHangsOnSomeWords()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QProcess probe;
    // Percent-encoded, so that no command line's quoting rules touch the blanks.
    probe.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kAskToolkitWord), QString::fromLatin1(text.toUtf8().toPercentEncoding()),
                 QString::number(offset)});
    QVERIFY(probe.waitForStarted());
    QByteArray said;
    while (!said.contains("asking") && probe.waitForReadyRead(60000))
        said += probe.readAllStandardOutput();
    QVERIFY2(said.contains("asking"), qPrintable(u"the probe never came to ask: "_s + QString::fromLocal8Bit(said)));
    const bool ended = probe.waitForFinished(2000);
    if (!ended) {
        probe.kill();
        probe.waitForFinished();
    }
    said += probe.readAllStandardOutput();
    QVERIFY2(!said.contains("answered"), "Qt's own interface answers now: the word walk of AccessibleTextBox may go");
    QVERIFY2(!ended, qPrintable(u"the probe ended without answering: "_s + QString::fromLocal8Bit(said)));
}

// The toolkit's interface gives each character an empty attribute run, and a screen reader cuts
// the spoken text at the end of the last run: "65" for 650.
void TestAccessibleTextBox::toolkitStillGivesEmptyAttributeRuns()
{
    QLineEdit plain;
    plain.setText(u"650"_s);
    QAccessibleTextInterface *toolkit = QAccessible::queryAccessibleInterface(&plain)->textInterface();
    int start = -1;
    int end = -1;
    toolkit->attributes(1, &start, &end);
    QVERIFY2(end - start < 3, "Qt's own interface gives the whole text one run now: "
                              "AccessibleTextBox's attributes may go");

    textInterface()->attributes(1, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 3);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], kAskToolkitWord) == 0)
        return askToolkitForAWord(QString::fromUtf8(QByteArray::fromPercentEncoding(argv[2])), std::atoi(argv[3]));
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    TestAccessibleTextBox test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_accessible_text_box.moc"
