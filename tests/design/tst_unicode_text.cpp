// The conversions between the tables' UTF-8 and the calculation's UTF-16, against the code units
// Unicode gives each character, and the blanks a heard text loses.
#include "unicode_text.h"

#include <QTest>

#include <string>

class TestUnicodeText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsBothWays_data();
    void convertsBothWays();
    void simplifiedCollapsesBlanks_data();
    void simplifiedCollapsesBlanks();
};

void TestUnicodeText::convertsBothWays_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<QString>("utf16");

    QTest::newRow("ASCII") << QByteArray("DL (kg/m) =") << QStringLiteral("DL (kg/m) =");
    QTest::newRow("two bytes: Persian letter and no-break space")
        << QByteArray("\xD8\xA8\xC2\xA0") << QString::fromUtf16(u"\u0628\u00A0");
    QTest::newRow("three bytes: Persian digit, minus sign, non-joiner")
        << QByteArray("\xDB\xB1\xE2\x88\x92\xE2\x80\x8C") << QString::fromUtf16(u"\u06F1\u2212\u200C");
    QTest::newRow("four bytes: a digit beyond the 16-bit plane")
        << QByteArray("\xF0\x9D\x9F\x99") << QString::fromUtf16(u"\xD835\xDFD9");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestUnicodeText::convertsBothWays()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QString, utf16);
    QCOMPARE(QString::fromStdU16String(toUtf16(utf8.toStdString())), utf16);
    QCOMPARE(QByteArray::fromStdString(toUtf8(utf16.toStdU16String())), utf8);
}

void TestUnicodeText::simplifiedCollapsesBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heard");

    QTest::newRow("the practical limit") << QStringLiteral(" 2.5  cm") << QStringLiteral("2.5 cm");
    QTest::newRow("no-break, thin and ideographic spaces")
        << QString::fromUtf16(u"\u00A01\u2009\u3000cm\u202F") << QStringLiteral("1 cm");
    QTest::newRow("tab and line breaks") << QStringLiteral("\t1\r\ncm\n") << QStringLiteral("1 cm");
    // Not blanks: the non-joiner inside a Persian word, the marks that hold a sign to its digits.
    QTest::newRow("non-joiner and direction marks") << QString::fromUtf16(u"\u200E\u2212\u06F1 \u062A\u200C\u0647")
                                                    << QString::fromUtf16(u"\u200E\u2212\u06F1 \u062A\u200C\u0647");
    QTest::newRow("blanks alone") << QStringLiteral("   ") << QString();
}

void TestUnicodeText::simplifiedCollapsesBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, heard);
    QCOMPARE(QString::fromStdU16String(simplified(text.toStdU16String())), heard);
}

QTEST_MAIN(TestUnicodeText)
#include "tst_unicode_text.moc"
