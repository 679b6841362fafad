// A number is one word in a text box, in every locale: where the word keys stop, what a
// double-click selects, what Ctrl+Backspace and Ctrl+Delete remove, and the words a screen reader
// reads, which are the caret's. Every expected value is worked by hand from the toolkit's words
// (which end at blanks and at ASCII signs such as "." "," "-" "(" "/" "=") with each number whole.
#include "application.h"
#include "number_words.h"
#include "text_box.h"
#include "user_locale.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The locales of the rows, by tag.
QLocale localeOf(const QString &tag)
{
    // A tag that matches neither branch, as "C" in the rows does, falls through to the C locale,
    // so a mistyped tag gives C too and no failure.
    if (tag == u"de")
        return QLocale(QLocale::German, QLocale::Germany);
    if (tag == u"fa")
        return QLocale(QLocale::Persian, QLocale::Iran);
    return QLocale::c();
}

// Gives NumberWords the row's own symbols directly, so a test that builds one needs neither a box
// nor a change of the default locale.
LocaleSymbols symbolsOf(const QString &tag)
{
    return localeSymbols(localeOf(tag));
}

} // namespace

// Qt Test calls init(), the test slot and cleanup() once for every data row. wordStarts() asks
// NumberWords itself; the other tests go through a shown TextBox with keys, the mouse or the
// accessibility interface.
class TestNumberWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpApplication(); }
    void init();
    void cleanup();

    void wordStarts_data();
    void wordStarts();
    // Qt Test pairs a test with its rows by the "_data" suffix. Forwarding to wordStarts_data()
    // holds NumberWords, the caret keys and the reader to one table, so a row added there is run
    // by all three tests.
    void ctrlRightAndLeftStopAtTheWordStarts_data() { wordStarts_data(); }
    void ctrlRightAndLeftStopAtTheWordStarts();
    void screenReaderWordsAreTheCaretWords_data() { wordStarts_data(); }
    void screenReaderWordsAreTheCaretWords();
    void doubleClickSelects_data();
    void doubleClickSelects();
    void ctrlBackspaceAndDeleteRemoveAWord_data();
    void ctrlBackspaceAndDeleteRemoveAWord();

private:
    void showBox(const QString &locale, const QString &text);

    // Owned for one row only: made in init(), destroyed in cleanup().
    std::unique_ptr<TextBox> m_box;
};

// A new box for each row means that no caret, selection or undo step of an earlier row can carry
// over.
void TestNumberWords::init()
{
    m_box = std::make_unique<TextBox>();
    m_box->resize(400, 40);
}

void TestNumberWords::cleanup()
{
    m_box.reset();
    // The default locale belongs to the whole process, so the one showBox() set has to be undone
    // before the next row.
    QLocale::setDefault(QLocale::c());
}

// The locale is set before the text, so the row's locale is already in force when the box receives
// it and for every key or click that follows.
void TestNumberWords::showBox(const QString &locale, const QString &text)
{
    QLocale::setDefault(localeOf(locale));
    m_box->setText(text);
    m_box->show();
    m_box->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void TestNumberWords::wordStarts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // Offsets in UTF-16 units, ascending, the first always 0. Blanks belong to the word before
    // them: in "1.12 cm" the blank at 4 starts nothing and "cm" starts at 5. The end of the text
    // is not listed.
    QTest::addColumn<QList<int>>("starts");

    const auto row = [](const char *tag, const char *locale, const QString &text, QList<int> starts) {
        QTest::newRow(tag) << QString::fromLatin1(locale) << text << starts;
    };
    row("result", "C", u"1.12 cm"_s, {0, 5});
    // With no word before it, the leading blank is a stop of its own at 0. The number follows at
    // 1, and its two trailing blanks push "cm" to 6.
    row("practical limit", "C", u" 2.5  cm"_s, {0, 1, 6});
    row("whole number", "C", u"650"_s, {0});
    row("sign and exponent", "C", u"-1.5e-3 cm"_s, {0, 8});
    row("grouped", "C", u"1,234.5 cm"_s, {0, 8});
    row("leading point", "C", u".5 cm"_s, {0, 3});
    row("trailing point", "C", u"5. cm"_s, {0, 3});
    row("minus after a word", "C", u"x -5"_s, {0, 2});
    row("momayyez in C", "C", u"۱٫۱۲ cm"_s, {0, 5});
    row("German result", "de", u"1,58 cm"_s, {0, 5});
    row("German grouped", "de", u"3.000,5"_s, {0});
    row("German point groups", "de", u"1.5 cm"_s, {0, 4});
    row("Persian result", "fa", u"۱٫۱۲ cm"_s, {0, 5});
    row("Persian keypad point", "fa", u"1.12 cm"_s, {0, 5});
    // The direction mark at 0 and the minus at 1 are part of the number, which runs to 8; the
    // blank is at 9 and "cm" at 10.
    row("Persian negative grouped", "fa", u"\u200E−۱٬۲۳۴٫۵ cm"_s, {0, 10});
    // Not numbers: the toolkit's words.
    row("number and unit joined", "C", u"5m x"_s, {0, 3});
    row("unit with a digit", "C", u"cm4 5"_s, {0, 4});
    // Each sign is a word: "(" 0, "kg" 1, "/" 3, "m" 4, ")" 6, "=" 8. The blanks at 5 and 7 go
    // with "m" and ")".
    row("caption signs", "C", u"(kg/m ) ="_s, {0, 1, 3, 4, 6, 8});
    row("hyphenated", "C", u"abc-def"_s, {0, 3, 4});
}

void TestNumberWords::wordStarts()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QList<int>, starts);
    const NumberWords words(text, symbolsOf(locale));
    QCOMPARE(words.wordStarts(), starts);

    // Ctrl+Left walks the same stops back from the end.
    QList<int> back;
    // For "1.12 cm" this goes 7, 5, 0. It ends only because each call returns a smaller offset;
    // prepending keeps the list ascending.
    for (int at = int(text.size()); at > 0;)
        back.prepend(at = words.previousWordStart(at));
    QCOMPARE(back, starts);
}

void TestNumberWords::ctrlRightAndLeftStopAtTheWordStarts()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QList<int>, starts);
    showBox(locale, text);

    m_box->home(false);
    QList<int> right;
    while (m_box->cursorPosition() < text.size()) {
        // Recorded before the key is pressed, so 0 is included and the end of the text is not, as
        // in `starts`.
        right << m_box->cursorPosition();
        QTest::keyClick(m_box.get(), Qt::Key_Right, Qt::ControlModifier);
    }
    QCOMPARE(right, starts);

    QList<int> left;
    // Starts from the end of the text, where the loop above left the caret, and records after each
    // key, so 0 is included and the end again is not.
    while (m_box->cursorPosition() > 0) {
        QTest::keyClick(m_box.get(), Qt::Key_Left, Qt::ControlModifier);
        left.prepend(m_box->cursorPosition());
    }
    QCOMPARE(left, starts);

    // Ctrl+Shift+Right selects the first word, blanks after it included.
    m_box->home(false);
    QTest::keyClick(m_box.get(), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    // For "1.12 cm" that is "1.12 ", the first 5 characters; a text of one word, such as "650",
    // has no second start and is selected whole.
    QCOMPARE(m_box->selectedText(), text.left(starts.value(1, int(text.size()))));
}

// A reader's word at any offset starts where Ctrl+Left from just after it stops, and ends where
// the next word starts.
void TestNumberWords::screenReaderWordsAreTheCaretWords()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QList<int>, starts);
    showBox(locale, text);
    QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(m_box.get())->textInterface();
    QVERIFY(reader);

    for (int offset = 0; offset < text.size(); ++offset) {
        // Index of the last start not past the offset. With starts {0, 5}, offset 3 gives 1 - 1 =
        // 0 and offset 5 gives 2 - 1 = 1. It cannot fall to -1, as every row starts with 0.
        const int unit = int(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
        const int end = unit + 1 < starts.size() ? starts[unit + 1] : int(text.size());
        // No expected offset is negative, so a reader that leaves these unset fails the
        // comparison.
        int start = -1, stop = -1;
        const QString word = reader->textAtOffset(offset, QAccessible::WordBoundary, &start, &stop);
        QCOMPARE(start, starts[unit]);
        QCOMPARE(stop, end);
        QCOMPARE(word, text.mid(start, end - start));
    }
}

void TestNumberWords::doubleClickSelects_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset"); // of the character clicked
    // Without the blanks around the word, unlike what Ctrl+Shift+Right selects.
    QTest::addColumn<QString>("selected");

    const auto row = [](const char *tag, const char *locale, const QString &text, int offset, const QString &selected) {
        QTest::newRow(tag) << QString::fromLatin1(locale) << text << offset << selected;
    };
    row("result, on the 1", "C", u"1.12 cm"_s, 0, u"1.12"_s);
    row("result, on the point", "C", u"1.12 cm"_s, 1, u"1.12"_s);
    row("result, on the last digit", "C", u"1.12 cm"_s, 3, u"1.12"_s);
    row("result, on the unit", "C", u"1.12 cm"_s, 6, u"cm"_s);
    row("practical limit, on the 5", "C", u" 2.5  cm"_s, 3, u"2.5"_s);
    row("signed exponent, on the e", "C", u"-1.5e-3"_s, 4, u"-1.5e-3"_s);
    row("German, on the comma", "de", u"1,58 cm"_s, 1, u"1,58"_s);
    row("Persian, on the momayyez", "fa", u"۱٫۱۲ cm"_s, 1, u"۱٫۱۲"_s);
    row("Persian keypad point", "fa", u"1.12 cm"_s, 2, u"1.12"_s);
    row("hyphenated, toolkit's word", "C", u"abc-def"_s, 5, u"def"_s);
}

void TestNumberWords::doubleClickSelects()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QString, selected);
    showBox(locale, text);

    // Just right of the caret place before the character: on the character itself.
    m_box->setCursorPosition(offset);
    const QPoint on = m_box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() + QPoint(1, 0);
    // Ensures that the selection compared below comes from the double-click alone.
    m_box->deselect();
    QTest::mouseDClick(m_box.get(), Qt::LeftButton, {}, on);
    QCOMPARE(m_box->selectedText(), selected);
}

void TestNumberWords::ctrlBackspaceAndDeleteRemoveAWord_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("left");

    const auto row = [](const char *tag, const char *locale, const QString &text, int caret, Qt::Key key,
                        const QString &left) {
        // The key goes in as an int because a value must have exactly its column's type; the test
        // casts it back to Qt::Key.
        QTest::newRow(tag) << QString::fromLatin1(locale) << text << caret << int(key) << left;
    };
    row("Backspace after the number", "C", u"1.12 cm"_s, 4, Qt::Key_Backspace, u" cm"_s);
    row("Backspace at the end", "C", u"1.12 cm"_s, 7, Qt::Key_Backspace, u"1.12 "_s);
    // The caret stands after the point, so only "1." goes, back to the number's start at 2, and
    // "12" stays.
    row("Backspace inside the number", "C", u"x 1.12"_s, 4, Qt::Key_Backspace, u"x 12"_s);
    row("Delete at the start", "C", u"1.12 cm"_s, 0, Qt::Key_Delete, u"cm"_s);
    row("Delete at the first blank", "C", u" 2.5  cm"_s, 0, Qt::Key_Delete, u"2.5  cm"_s);
    // Removes ",58 " from 1 up to the next start at 5, the blank included, which joins "1" and
    // "cm".
    row("Delete in the German number", "de", u"1,58 cm"_s, 1, Qt::Key_Delete, u"1cm"_s);
    row("Backspace after the Persian number", "fa", u"۱٫۱۲ cm"_s, 4, Qt::Key_Backspace, u" cm"_s);
    row("Backspace at the start removes nothing", "C", u"650"_s, 0, Qt::Key_Backspace, u"650"_s);
}

// Ctrl+Backspace removes back to where Ctrl+Left stops, Ctrl+Delete on to where Ctrl+Right does.
void TestNumberWords::ctrlBackspaceAndDeleteRemoveAWord()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, left);
    showBox(locale, text);
    m_box->setCursorPosition(caret);
    QTest::keyClick(m_box.get(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(m_box->text(), left);
    // A single undo() must restore the text, so the removal has to be one undo step, not one per
    // character.
    m_box->undo();
    QCOMPARE(m_box->text(), text);
}

// Makes the main() that runs the slots. The include below it brings in moc's code, needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestNumberWords)
#include "tst_number_words.moc"
