// Reading typed design values, rounding to hundredths and the result texts, in several locales.
#include "decimal_conversion.h"
#include "exact_compare.h"
#include "numbers.h"
#include "user_locale.h"

#include <QTest>

#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <version>

Q_DECLARE_METATYPE(ErrorKind)
Q_DECLARE_METATYPE(ErrorReason)

namespace {

// Persian users' Windows settings often make "/" the decimal symbol; no locale of Qt's own does.
const LocaleSymbols kSlashDecimal{u"/", u",", u"-", u"+", U'0'};
// Here "." already groups digits, so it cannot be a decimal mark as well.
const LocaleSymbols kSlashDecimalPointGroups{u"/", u".", u"-", u"+", U'0'};

// A locale by its name, or one of the settings above by "slash" and "slash, point groups".
LocaleSymbols symbolsOf(const QString &locale)
{
    // The two made-up names are caught before QLocale sees them, as it falls back to the C locale
    // for a name it does not know.
    if (locale == u"slash")
        return kSlashDecimal;
    if (locale == u"slash, point groups")
        return kSlashDecimalPointGroups;
    return localeSymbols(QLocale(locale));
}

// Does for the tables what a caller does for a box: turns the text into UTF-16 and reads it by the
// symbols of the named locale.
Checked<float> read(const QString &text, const QString &locale)
{
    return readDesignValue(text.toStdU16String(), symbolsOf(locale));
}

} // namespace

// The reading tests use three kinds of answer: a value, an error with its reason, and whether the
// typed number is other than zero. The last test joins both directions by reading back a written
// result.
class TestNumbers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsNumbers_data();
    void readsNumbers();
    void rejectsText_data();
    void rejectsText();
    void tellsNumbersOtherThanZero_data();
    void tellsNumbersOtherThanZero();
    void roundsToHundredths_data();
    void roundsToHundredths();
    void roundsSingleInSingle();
    void writesResults_data();
    void writesResults();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();
};

// Built twice: on the standard library's conversions, and on our own exact ones.
void TestNumbers::initTestCase()
{
#if defined(__cpp_lib_to_chars) && !defined(BEAM_EXACT_CONVERSIONS_ONLY)
    // Makes sure that the build tests the conversions it was meant to. Otherwise both builds could
    // run on the same ones and still pass.
    QVERIFY(decimal::usesLibraryConversions());
#else
    QVERIFY(!decimal::usesLibraryConversions());
#endif
}

void TestNumbers::readsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<float>("expected");

    QTest::newRow("whole number") << "650" << "en_US" << 650.0f;
    // Blanks and tabs at the ends are ignored, but one between digits is an error, as "1 000"
    // shows among the rejected texts.
    QTest::newRow("blanks around") << "  3000 \t" << "en_US" << 3000.0f;
    QTest::newRow("nearest single to 0.1") << "0.1" << "en_US" << 0.1f;
    QTest::newRow("leading plus") << "+20" << "en_US" << 20.0f;
    QTest::newRow("leading minus") << "-3000" << "en_US" << -3000.0f;
    QTest::newRow("no integer digits") << ".5" << "en_US" << 0.5f;
    QTest::newRow("no fraction digits") << "5." << "en_US" << 5.0f;
    QTest::newRow("exponent") << "2.5e3" << "en_US" << 2500.0f;
    QTest::newRow("negative exponent") << "1E-2" << "en_US" << 0.01f;
    // After the first group each group must have three digits; "12,34,567" is refused.
    QTest::newRow("grouped") << "1,234,567.5" << "en_US" << 1234567.5f;
    QTest::newRow("C locale") << "0.3" << "C" << 0.3f;
    QTest::newRow("comma decimal") << "2,5" << "de_DE" << 2.5f;
    // The same text is 3 for fa_IR further down: what "." means depends on whether the locale
    // groups digits with it.
    QTest::newRow("point grouping") << "3.000" << "de_DE" << 3000.0f;
    QTest::newRow("fa digits and separator") << QString::fromUtf8("۲٫۵") << "fa_IR" << 2.5f;
    // The minus is two characters long here, a left-to-right mark and U+2212, so a sign cannot be
    // matched as a single character.
    QTest::newRow("fa minus") << QString::fromUtf8("\u200E\u2212۵") << "fa_IR" << -5.0f;
    // fa_IR has its own decimal separator, U+066B, and does not group with ".", so the keypad's
    // point is free to be a second decimal mark.
    QTest::newRow("fa keypad point") << "2.5" << "fa_IR" << 2.5f;
    QTest::newRow("fa digits and keypad point") << QString::fromUtf8("۲.۵") << "fa_IR" << 2.5f;
    QTest::newRow("fa point is no group separator") << "3.000" << "fa_IR" << 3.0f;
    QTest::newRow("fa groups and keypad point") << QString::fromUtf8("۱٬۲۳۴.۵") << "fa_IR" << 1234.5f;
    QTest::newRow("ar point") << QString::fromUtf8("٢.٥") << "ar_EG" << 2.5f;
    // The momayyez, U+066B, is read as a decimal mark whatever the locale's own mark is.
    QTest::newRow("momayyez in a point locale") << QString::fromUtf8("2٫5") << "en_US" << 2.5f;
    // The point keeps its grouping role in front of the momayyez: 3.000 is 3000, then the
    // fraction.
    QTest::newRow("momayyez after point groups") << QString::fromUtf8("3.000٫5") << "de_DE" << 3000.5f;
    QTest::newRow("momayyez in C") << QString::fromUtf8("۰٫۱") << "C" << 0.1f;
    QTest::newRow("Persian digits anywhere") << QString::fromUtf8("۶۵۰") << "en_US" << 650.0f;
    QTest::newRow("Arabic-Indic digits anywhere") << QString::fromUtf8("٣٠٠٠,٥") << "de_DE" << 3000.5f;
    // One number may mix ASCII, Persian and Arabic-Indic digits.
    QTest::newRow("mixed digit sets") << QString::fromUtf8("2۰٠") << "C" << 200.0f;
    // Where the decimal symbol is "/", the keypad's "." is one too, unless "." groups digits.
    QTest::newRow("slash decimal") << "2/5" << "slash" << 2.5f;
    QTest::newRow("slash locale, keypad point") << "2.5" << "slash" << 2.5f;
    QTest::newRow("slash locale, momayyez") << QString::fromUtf8("2٫5") << "slash" << 2.5f;
    QTest::newRow("slash locale, groups and keypad point") << "1,234.5" << "slash" << 1234.5f;
    QTest::newRow("slash locale, fa digits and keypad point") << QString::fromUtf8("۲.۵") << "slash" << 2.5f;
    QTest::newRow("slash locale, fa digits and slash") << QString::fromUtf8("۱۲/۲۵") << "slash" << 12.25f;
    // The exponent applies after the slash has been read as the decimal mark: 2.5 × 10⁻¹.
    QTest::newRow("slash locale, exponent") << "2/5e-1" << "slash" << 0.25f;
    QTest::newRow("slash and point groups") << "3.000" << "slash, point groups" << 3000.0f;
    QTest::newRow("slash and point groups, slash") << "3.000/5" << "slash, point groups" << 3000.5f;
    QTest::newRow("largest single") << "3.4028235e38" << "en_US" << std::numeric_limits<float>::max();
    // The least single is about 1.4e-45. The text is more than half of it, so it rounds up to it
    // and not down to 0.
    QTest::newRow("subnormal") << "1e-45" << "en_US" << std::numeric_limits<float>::denorm_min();
    // Too small is no error on reading, unlike too large. The caller has to ask isNonZeroNumber if
    // the difference matters.
    QTest::newRow("too small becomes zero") << "1e-50" << "en_US" << 0.0f;
    QTest::newRow("too small and negative") << "-1e-50" << "en_US" << -0.0f;
    // The exponent does not fit in 64 bits, yet with zero digits the value is 0.
    QTest::newRow("exponent past any range, zero") << "0e99999999999999999999" << "en_US" << 0.0f;
}

void TestNumbers::readsNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(float, expected);
    const Checked<float> value = read(text, locale);
    QVERIFY(value.ok());
    // QCOMPARE lets floats differ slightly, which could pass a neighbouring single, so it is not
    // used here.
    COMPARE_EXACT(*value, expected);
}

void TestNumbers::rejectsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<ErrorReason>("reason");

    const auto notANumber = ErrorReason::NotANumber;
    const auto otherMark = ErrorReason::OtherDecimalMark;
    QTest::newRow("empty") << ""
                           << "en_US" << ErrorReason::Empty;
    // The no-break space U+00A0 counts as a blank too.
    QTest::newRow("blanks only") << " \t\u00A0 "
                                 << "en_US" << ErrorReason::Empty;
    QTest::newRow("letters") << "abc"
                             << "en_US" << notANumber;
    QTest::newRow("unit after number") << "5m"
                                       << "en_US" << notANumber;
    // Library conversions commonly accept "inf" and "nan"; in a design value both are refused.
    QTest::newRow("infinity") << "inf"
                              << "en_US" << notANumber;
    QTest::newRow("not a number") << "nan"
                                  << "en_US" << notANumber;
    QTest::newRow("sign only") << "-"
                               << "en_US" << notANumber;
    QTest::newRow("separator only") << "."
                                    << "en_US" << notANumber;
    // Without digits there is no number under any settings, so this is not reported as another
    // decimal mark.
    QTest::newRow("other separator only") << ","
                                          << "en_US" << notANumber;
    QTest::newRow("exponent without digits") << "1e"
                                             << "en_US" << notANumber;
    QTest::newRow("two signs") << "+-1"
                               << "en_US" << notANumber;
    QTest::newRow("two separators") << "1.2.3"
                                    << "en_US" << notANumber;
    QTest::newRow("blank inside") << "1 000"
                                  << "en_US" << notANumber;
    QTest::newRow("groups of two") << "12,34,567"
                                   << "en_US" << notANumber;
    QTest::newRow("hexadecimal") << "0x10"
                                 << "en_US" << notANumber;
    // Taking the comma as the decimal mark would still leave the "m", so the reason is not the
    // mark.
    QTest::newRow("unit after another mark") << "6,5m"
                                             << "en_US" << notANumber;
    // No choice of decimal mark makes a number of this: the mark would occur twice, and the groups
    // are too short.
    QTest::newRow("two other marks") << "6,5,5"
                                     << "en_US" << notANumber;
    QTest::newRow("fa point then momayyez") << QString::fromUtf8("1.2٫3") << "fa_IR" << notANumber;
    // In fa_IR "." is a decimal mark and never a group separator, so several of them cannot be
    // read.
    QTest::newRow("fa points as groups") << "1.000.000"
                                         << "fa_IR" << notANumber;
    QTest::newRow("momayyez twice") << QString::fromUtf8("1٫2٫3") << "en_US" << notANumber;
    QTest::newRow("momayyez then point") << QString::fromUtf8("1٫2.3") << "en_US" << notANumber;
    // The momayyez and the comma are both decimal marks in de_DE, and a number may have one.
    QTest::newRow("momayyez then comma") << QString::fromUtf8("1٫2,5") << "de_DE" << notANumber;
    QTest::newRow("comma then momayyez") << QString::fromUtf8("2,5٫1") << "de_DE" << notANumber;
    QTest::newRow("slash locale, slash then point") << "1/2.3"
                                                    << "slash" << notANumber;
    QTest::newRow("slash locale, point then slash") << "1.2/3"
                                                    << "slash" << notANumber;
    // A number typed for settings with another decimal mark than the user's.
    QTest::newRow("comma in a point locale") << "6,5"
                                             << "en_US" << otherMark;
    // A comma groups digits in en_US, but two digits after it are no group. Dropping the comma
    // would silently turn 1 into 100.
    QTest::newRow("comma and two digits in a point locale") << "1,00"
                                                            << "en_US" << otherMark;
    // Three digits follow the comma, but four stand before it, which no grouped number has. So the
    // comma must have been meant as a decimal mark.
    QTest::newRow("comma after four digits in a point locale") << "1234,567"
                                                               << "en_US" << otherMark;
    // Read with the marks exchanged this is 1000.5, so the text is a number under other settings.
    QTest::newRow("point groups and comma in a point locale") << "1.000,5"
                                                              << "en_US" << otherMark;
    QTest::newRow("signed, with exponent, in a point locale") << "-6,5e3"
                                                              << "en_US" << otherMark;
    // One digit after the point is no group of three, while "3.000" is read as 3000 in this
    // locale.
    QTest::newRow("point in a comma locale") << "2.5"
                                             << "de_DE" << otherMark;
    QTest::newRow("comma groups and point in a comma locale") << "1,234.5"
                                                              << "de_DE" << otherMark;
    QTest::newRow("comma in a momayyez locale") << "6,5"
                                                << "fa_IR" << otherMark;
    QTest::newRow("fa digits and comma in a momayyez locale") << QString::fromUtf8("۶,۵") << "fa_IR" << otherMark;
    QTest::newRow("slash in a point locale") << "2/5"
                                             << "en_US" << otherMark;
    QTest::newRow("slash in a comma locale") << "2/5"
                                             << "de_DE" << otherMark;
    QTest::newRow("slash in a momayyez locale") << "2/5"
                                                << "fa_IR" << otherMark;
    QTest::newRow("slash locale, comma") << "2,5"
                                         << "slash" << otherMark;
    // With "." as the group separator the keypad's point is not accepted, though it is when the
    // comma groups.
    QTest::newRow("slash and point groups, point") << "2.5"
                                                   << "slash, point groups" << otherMark;
    QTest::newRow("overflow") << "1e39"
                              << "en_US" << ErrorReason::TooLarge;
    QTest::newRow("negative overflow") << "-1e39"
                                       << "en_US" << ErrorReason::TooLarge;
    // The exponent alone does not decide: 3.4028235e38 is still read.
    QTest::newRow("just past the largest single") << "3.5e38"
                                                  << "en_US" << ErrorReason::TooLarge;
    QTest::newRow("huge exponent") << "1e99999999999999999999"
                                   << "en_US" << ErrorReason::TooLarge;
    // Sixty digits without an exponent, so the size has to come from their number.
    QTest::newRow("many digits") << QString(60, QLatin1Char('9')) << "en_US" << ErrorReason::TooLarge;
}

void TestNumbers::rejectsText()
{
    QFETCH(QString, text);
    QFETCH(QString, locale);
    QFETCH(ErrorReason, reason);
    const Checked<float> value = read(text, locale);
    QVERIFY(!value.ok());
    QCOMPARE(value.error().reason, reason);
    // The kind follows from the reason: too large is an overflow, and the other reasons in the
    // table are type mismatches.
    QCOMPARE(value.error().kind, reason == ErrorReason::TooLarge ? ErrorKind::Overflow : ErrorKind::TypeMismatch);
    // The reading knows the text, not the box it came from.
    QVERIFY(!value.error().field);
}

void TestNumbers::tellsNumbersOtherThanZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nonZero");

    QTest::newRow("zero") << "0" << false;
    // Sign, fraction and exponent do not matter when each digit is 0.
    QTest::newRow("zeros with a fraction and an exponent") << "-00.000e-99" << false;
    QTest::newRow("Persian zero") << QString::fromUtf8("۰٫۰") << false;
    // False also covers texts that are no number, so it does not mean that zero was typed.
    QTest::newRow("not a number") << "abc" << false;
    QTest::newRow("empty") << "" << false;
    // As a single this is 0, yet a 1 was typed. The design command's errors draw the same line
    // between too small and zero.
    QTest::newRow("too small for single precision") << "1e-46" << true;
    QTest::newRow("negative and too small") << " -0.0001e-42 " << true;
    QTest::newRow("Persian digits, too small") << QString::fromUtf8("۳e-۵۰") << true;
    QTest::newRow("plain") << "3000" << true;
}

// Told apart by what is typed, not by what single precision makes of it.
void TestNumbers::tellsNumbersOtherThanZero()
{
    QFETCH(QString, text);
    QFETCH(bool, nonZero);
    QCOMPARE(isNonZeroNumber(text.toStdU16String(), symbolsOf(QStringLiteral("en_US"))), nonZero);
}

void TestNumbers::roundsToHundredths_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // 0.125 is exact in binary, so 12.5 hundredths is a true tie and goes to the even 12. In the
    // next row 37.5 goes to 38.
    QTest::newRow("tie to even, down") << 0.125 << 0.12;
    QTest::newRow("tie to even, up") << 0.375 << 0.38;
    QTest::newRow("up") << 0.258 << 0.26;
    QTest::newRow("down") << 0.224 << 0.22;
    QTest::newRow("negative tie") << -0.125 << -0.12;
    QTest::newRow("already hundredths") << 2.5 << 2.5;
    QTest::newRow("zero") << 0.0 << 0.0;
    // 17981150.79... hundredths go to 17981151.
    QTest::newRow("large") << 179811.50793650793 << 179811.51;
}

void TestNumbers::roundsToHundredths()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    COMPARE_EXACT(roundToHundredths(value), expected);
}

void TestNumbers::roundsSingleInSingle()
{
    // Checked when compiling: a single has to stay a single, because the type decides later how
    // many digits the result text shows.
    static_assert(std::is_same_v<decltype(roundToHundredths(1.0f)), float>);
    COMPARE_EXACT(roundToHundredths(0.125f), 0.12f);
    // 500/240 stored as a single; its hundredths narrowed back to single.
    COMPARE_EXACT(roundToHundredths(2.08333325386047363f), 2.08f);
}

void TestNumbers::writesResults_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two decimals") << 1.12 << false << "en_US" << "1.12 cm";
    QTest::newRow("trailing zero dropped") << 2.5 << false << "en_US" << "2.5 cm";
    QTest::newRow("whole number") << 4.0 << false << "en_US" << "4 cm";
    QTest::newRow("zero") << 0.0 << false << "en_US" << "0 cm";
    // The sign of a zero is dropped in a result, though the general format itself writes "-0".
    QTest::newRow("negative zero") << -0.0 << false << "en_US" << "0 cm";
    QTest::newRow("below one") << 0.05 << false << "en_US" << "0.05 cm";
    QTest::newRow("negative") << -0.26 << false << "en_US" << "-0.26 cm";
    // 2.08f is 2.07999992... when widened. Seven digits bring back 2.08, while fifteen would show
    // the error of the single.
    QTest::newRow("single just below 2.08") << double(2.08f) << true << "en_US" << "2.08 cm";
    QTest::newRow("double keeps 15 digits") << 123456.78 << false << "en_US" << "123456.78 cm";
    // Eight digits were typed, but a single shows seven, so .78 becomes .8.
    QTest::newRow("single keeps 7 digits") << double(123456.78f) << true << "en_US" << "123456.8 cm";
    // Twelve digits fit within the fifteen of a double, and no separators are put between the
    // thousands.
    QTest::newRow("no grouping") << 1405992931.55 << false << "en_US" << "1405992931.55 cm";
    QTest::newRow("no grouping, single") << 1250.0 << true << "en_US" << "1250 cm";
    QTest::newRow("comma locale") << 1.12 << false << "de_DE" << "1,12 cm";
    QTest::newRow("no grouping, comma locale") << 4321.5 << false << "de_DE" << "4321,5 cm";
    // Digits and decimal separator follow the locale, but the unit stays in Latin letters.
    QTest::newRow("fa digits") << 1.12 << false << "fa_IR" << QString::fromUtf8("۱٫۱۲ cm");
    QTest::newRow("slash locale keeps its slash") << 1.12 << false << "slash" << "1/12 cm";
    QTest::newRow("slash locale, single") << double(2.08f) << true << "slash" << "2/08 cm";
}

void TestNumbers::writesResults()
{
    QFETCH(double, value);
    QFETCH(bool, single);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // The column holds singles widened to double, so narrowing gives the same single back. The
    // argument's type then picks the overload, and with it seven or fifteen digits.
    const std::u16string text =
        single ? resultText(float(value), symbolsOf(locale)) : resultText(value, symbolsOf(locale));
    QCOMPARE(QString::fromStdU16String(text), expected);
}

void TestNumbers::readsBackWhatItWrites_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<float>("value");

    // Covers each kind of locale used above, with the two slash settings.
    for (const char *locale : {"C", "en_US", "de_DE", "fa_IR", "ar_EG", "slash", "slash, point groups"}) {
        // Brings in the locale's minus and decimal symbol.
        QTest::addRow("%s negative", locale) << locale << -1234.5f;
        // Too large for seven digits in plain form, so the text has an exponent that must be
        // readable again.
        QTest::addRow("%s exponent form", locale) << locale << 1e20f;
    }
}

void TestNumbers::readsBackWhatItWrites()
{
    QFETCH(QString, locale);
    QFETCH(float, value);
    const QString text = QString::fromStdU16String(resultText(value, symbolsOf(locale)));
    // The ending is checked before three characters are cut off; otherwise the cut could remove
    // digits.
    QVERIFY(text.endsWith(QLatin1String(" cm")));
    const Checked<float> readBack = read(text.chopped(3), locale);
    QVERIFY(readBack.ok());
    // Exact for these two values, which seven digits describe fully. A single in general can need
    // nine.
    COMPARE_EXACT(*readBack, value);
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
