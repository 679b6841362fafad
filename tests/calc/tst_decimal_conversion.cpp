// Our exact number conversions beside the standard library's: hand-worked cases where rounding
// is hardest (ties, the ends of the single range, long texts) on both, then both over many
// values, which must give the same bits and the same texts.
#include "decimal_conversion.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <version>

using namespace Qt::StringLiterals;

// addColumn and QFETCH carry this type through a QVariant, which needs it registered. The macro
// has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(std::optional<float>)

namespace {

// Results are compared by their bits because == calls 0 and −0 equal. The bits of 1 are
// 0x3F800000.
std::uint32_t bitsOf(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

QString describe(std::optional<float> value)
{
    // Nine significant digits name one single without doubt, and its bits follow in eight hex
    // digits: 0.5 gives "0.5 (0x3f000000)".
    return value ? QString::number(double(*value), 'g', 9) + u" (0x%1)"_s.arg(qulonglong(bitsOf(*value)), 8, 16, QChar(u'0'))
                 : u"out of range"_s;
}

bool sameBits(std::optional<float> a, std::optional<float> b)
{
    // Two empty results agree, and an empty one differs from a number. Once has_value matches, a
    // filled a means that b is filled too, so both can be dereferenced.
    return a.has_value() == b.has_value() && (!a || bitsOf(*a) == bitsOf(*b));
}

// The exact decimal expansion of a double, written with enough digits to be exact.
std::string exactly(double value)
{
    // A double has at most 767 significant digits, so 800 never rounds, and the format drops
    // trailing zeros.
    return decimal::exactGeneralFormat(value, 800);
}

// Keeps texts of hundreds of digits readable in the tables: typed("16777217.", 300, '0', "1") puts
// its last 1 at the 301st decimal place.
std::string typed(const char *digits, std::size_t repeat = 0, char repeated = '0', const char *rest = "")
{
    return digits + std::string(repeat, repeated) + rest;
}

} // namespace

// Qt Test runs each _data slot first, then the slot of the same name once per row. The expected
// values in the rows are independent of both conversions, so a mistake they share would still show
// there; the last two slots can only find a difference between them.
class TestDecimalConversion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsNearestSingle_data();
    void readsNearestSingle();
    void writesGeneralFormat_data();
    void writesGeneralFormat();
    void readsAsTheLibraryDoes();
    void writesAsTheLibraryDoes();
};

void TestDecimalConversion::readsNearestSingle_data()
{
    QTest::addColumn<QByteArray>("ascii");
    QTest::addColumn<std::optional<float>>("expected");

    const float largest = std::numeric_limits<float>::max(); // (2²⁴ − 1) × 2¹⁰⁴
    const float least = std::numeric_limits<float>::denorm_min(); // 2⁻¹⁴⁹
    // An empty result stands for a number too large. One too small is not out of range: it gives
    // 0.
    const std::optional<float> outOfRange;
    // 2²⁴ + 1 lies halfway between the singles 2²⁴ and 2²⁴ + 2: a tie, to the even 2²⁴.
    QTest::newRow("tie to even, down") << QByteArray("16777217") << std::optional(16777216.0f);
    // The neighbours are 8388609 × 2 and 8388610 × 2, and here the even multiple is the upper one.
    QTest::newRow("tie to even, up") << QByteArray("16777219") << std::optional(16777220.0f);
    // The last digit lifts the value over the tie at 16777217. A conversion that stopped reading
    // earlier would see a plain tie and answer 16777216.
    QTest::newRow("just past a tie, far down the digits")
        << QByteArray(typed("16777217.", 300, '0', "1").c_str()) << std::optional(16777218.0f);
    QTest::newRow("just short of a tie") << QByteArray(typed("16777216.", 300, '9').c_str())
                                         << std::optional(16777216.0f);
    QTest::newRow("tie, with trailing zeros") << QByteArray(typed("16777217.", 500).c_str())
                                              << std::optional(16777216.0f);
    QTest::newRow("0.1") << QByteArray("0.1") << std::optional(0.1f);
    QTest::newRow("point and exponent") << QByteArray("5.e1") << std::optional(50.0f);
    QTest::newRow("leading point") << QByteArray(".5") << std::optional(0.5f);
    // The digits are zero, so the size of the exponent must not turn the result into an overflow.
    QTest::newRow("zero with a huge exponent") << QByteArray("0e999999999999999999") << std::optional(0.0f);
    // The text lies a little above the largest single, 3.40282346...e38, but well below the
    // halfway point, so it rounds down to it.
    QTest::newRow("largest single") << QByteArray("3.4028235e38") << std::optional(largest);
    // Halfway between the largest single and 2¹²⁸: (2²⁵ − 1) × 2¹⁰³; the tie goes to the even 2¹²⁸.
    const std::string pastLargest = exactly(double(largest) + std::ldexp(1.0, 103));
    QTest::newRow("halfway past the largest") << QByteArray(pastLargest.c_str()) << outOfRange;
    std::string belowHalfway = pastLargest; // 340282356779733661637539395458142568448
    // This relies on the plain form: 39 digits fit into the 800 asked for, so no exponent is
    // written and the last character is the units digit. Going from 8 to 7 takes off exactly 1.
    belowHalfway.back() = '7';
    QTest::newRow("just below halfway past the largest") << QByteArray(belowHalfway.c_str()) << std::optional(largest);
    QTest::newRow("1e39") << QByteArray("1e39") << outOfRange;
    QTest::newRow("huge exponent") << QByteArray("1e999999999999999999") << outOfRange;
    QTest::newRow("sixty nines") << QByteArray(std::string(60, '9').c_str()) << outOfRange;
    QTest::newRow("least single") << QByteArray("1.4e-45") << std::optional(least);
    // 2⁻¹⁵⁰ lies halfway between 0 and the least single: a tie, to the even 0.
    const std::string halfLeast = exactly(std::ldexp(1.0, -150));
    QTest::newRow("halfway to the least single") << QByteArray(halfLeast.c_str()) << std::optional(0.0f);
    // The extra digits go in front of the exponent, behind the last digit of 2⁻¹⁵⁰, so the value
    // passes the tie by a tiny fraction of itself.
    QTest::newRow("just past halfway to the least single")
        << QByteArray((halfLeast.substr(0, halfLeast.find('e')) + "000000001" + halfLeast.substr(halfLeast.find('e'))).c_str())
        << std::optional(least);
    // Half the least single is 7.006...e-46, so this lies just under the tie.
    QTest::newRow("below half the least single") << QByteArray("7e-46") << std::optional(0.0f);
    QTest::newRow("far below the range") << QByteArray("1e-999999999999999999") << std::optional(0.0f);
    // 10⁻¹⁰⁰¹ × 10¹⁰⁰¹
    QTest::newRow("a thousand zeros, then 1") << QByteArray(typed("0.", 1000, '0', "1e1001").c_str())
                                              << std::optional(1.0f);
}

void TestDecimalConversion::readsNearestSingle()
{
    QFETCH(QByteArray, ascii);
    QFETCH(std::optional<float>, expected);
    const std::string_view text(ascii.constData(), std::size_t(ascii.size()));
    const std::optional<float> ours = decimal::exactNearestSingle(text);
    QVERIFY2(sameBits(ours, expected), qPrintable(describe(ours)));
#ifdef __cpp_lib_to_chars
    // The library must meet the same hand-worked value. Where it has no such conversion, the rows
    // still test ours.
    const std::optional<float> library = decimal::libraryNearestSingle(text);
    QVERIFY2(sameBits(library, expected), qPrintable(describe(library)));
#endif
}

void TestDecimalConversion::writesGeneralFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("tie to even, down") << 0.125 << 2 << QByteArray("0.12");
    QTest::newRow("tie to even, up") << 0.375 << 2 << QByteArray("0.38");
    QTest::newRow("whole, one digit") << 2.5 << 1 << QByteArray("2");
    // Rounding at the seventh digit carries through all the nines to 10.00000, which raises the
    // exponent by one; the zeros are then dropped.
    QTest::newRow("carry into a new digit") << 9.9999999 << 7 << QByteArray("10");
    QTest::newRow("single's seven digits") << double(123456.78f) << 7 << QByteArray("123456.8");
    QTest::newRow("trailing zeros dropped") << 1.5 << 15 << QByteArray("1.5");
    QTest::newRow("smallest without exponent") << 0.0001 << 15 << QByteArray("0.0001");
    // Plain form ends at the exponent −4. This one is −5, and an exponent is written with at least
    // two digits.
    QTest::newRow("below 0.0001") << 0.00001 << 15 << QByteArray("1e-05");
    QTest::newRow("fifteen integer digits") << 999999999999999.0 << 15 << QByteArray("999999999999999");
    // The exponent 15 has reached the precision 15, which calls for exponent form; 999999999999999
    // has the exponent 14 and stays plain.
    QTest::newRow("sixteen integer digits") << 1e15 << 15 << QByteArray("1e+15");
    QTest::newRow("exponent form") << 1e20 << 7 << QByteArray("1e+20");
    // The literal becomes the least double, 4.9406...e-324, so three digits give 4.94 and not 5.
    QTest::newRow("three exponent digits") << 5e-324 << 3 << QByteArray("4.94e-324");
    QTest::newRow("negative") << -0.26 << 15 << QByteArray("-0.26");
    QTest::newRow("negative zero") << -0.0 << 15 << QByteArray("-0");
}

void TestDecimalConversion::writesGeneralFormat()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(decimal::exactGeneralFormat(value, digits)), expected);
#ifdef __cpp_lib_to_chars
    QCOMPARE(QByteArray::fromStdString(decimal::libraryGeneralFormat(value, digits)), expected);
#endif
}

// Texts near every kind of rounding boundary: the singles themselves, the points halfway
// between neighbours written exactly and cut short, random decimals of any length, and short
// ones as users type them.
void TestDecimalConversion::readsAsTheLibraryDoes()
{
#ifndef __cpp_lib_to_chars
    QSKIP("this standard library has no floating-point from_chars to compare with");
#else
    // A fixed seed gives the same draws on each run, so a reported difference can be reproduced.
    std::mt19937_64 random(20261230);
    int compared = 0;
    const auto check = [&](const std::string &text) {
        ++compared;
        const std::optional<float> ours = decimal::exactNearestSingle(text);
        const std::optional<float> library = decimal::libraryNearestSingle(text);
        if (!sameBits(ours, library))
            QFAIL(qPrintable(u"%1: ours %2, the library's %3"_s.arg(QString::fromStdString(text), describe(ours),
                                                                    describe(library))));
    };
    for (int i = 0; i < 50000; ++i) {
        float single = 0;
        // Clearing the sign bit leaves random exponent and fraction bits: non-negative singles of
        // every magnitude, subnormals included.
        const std::uint32_t bits = std::uint32_t(random()) & 0x7FFFFFFF;
        std::memcpy(&single, &bits, sizeof single);
        if (!std::isfinite(single))
            continue;
        check(decimal::libraryGeneralFormat(single, 9));
        const float next = std::nextafter(single, std::numeric_limits<float>::infinity());
        // The sum of two neighbouring singles, and its half, are exact in a double. Above the
        // largest single the neighbour is infinity, so half the spacing there, 2¹⁰³, is added
        // instead.
        const double halfway = std::isfinite(next) ? (double(single) + double(next)) / 2
                                                   : double(single) + std::ldexp(1.0, 103);
        const std::string exact = exactly(halfway);
        check(exact);
        // Cut to 1 to 40 digits, the halfway point usually lands slightly to one side of the tie.
        check(decimal::libraryGeneralFormat(halfway, 1 + int(random() % 40)));

        std::string digits = std::to_string(random() % 1000000000) + '.' + std::to_string(random());
        // Exponents from −59 to 59 reach past both ends of the single range.
        digits += 'e' + std::string(random() % 2 ? "-" : "") + std::to_string(random() % 60);
        check(digits);

        // What is typed most: a few digits, a point somewhere, a small exponent or none.
        std::string typed = std::to_string(random() % 100000000);
        // The position may be the very front or the very end, which gives texts such as ".5" and
        // "5.".
        typed.insert(random() % (typed.size() + 1), 1, '.');
        if (random() % 2)
            typed += 'e' + std::string(random() % 2 ? "-" : "") + std::to_string(random() % 14);
        check(typed);
    }
    // Five texts per finite single make nearly 250000, as about one draw in 256 is an infinity or
    // NaN. The bound catches a loop that skips too much.
    QVERIFY(compared > 200000);
#endif
}

// Doubles of every magnitude, results in hundredths, and singles, at every precision.
void TestDecimalConversion::writesAsTheLibraryDoes()
{
#ifndef __cpp_lib_to_chars
    QSKIP("this standard library has no floating-point to_chars to compare with");
#else
    std::mt19937_64 random(30121226);
    int compared = 0;
    const auto check = [&](double value, int digits) {
        ++compared;
        const std::string ours = decimal::exactGeneralFormat(value, digits);
        const std::string library = decimal::libraryGeneralFormat(value, digits);
        if (ours != library)
            QFAIL(qPrintable(u"%1 to %2 digits: ours %3, the library's %4"_s.arg(value, 0, 'g', 17)
                                 .arg(digits)
                                 .arg(QString::fromStdString(ours), QString::fromStdString(library))));
    };
    for (int i = 0; i < 50000; ++i) {
        double any = 0;
        const std::uint64_t bits = random();
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))
            check(any, 1 + int(random() % 20));
        // Gives hundredths between −5e8 and 5e8: eleven digits at most, so they fit in the 15
        // digits asked for next.
        const double hundredths = std::nearbyint(double(random() % 100000000000) - 5e10) / 100;
        check(hundredths, 15);
        check(double(float(hundredths)), 7);
    }
    // Two checks in each round and a third for a finite draw make nearly 150000.
    QVERIFY(compared > 140000);
#endif
}

// The tests need no application object. The moc output is included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestDecimalConversion)
#include "tst_decimal_conversion.moc"
