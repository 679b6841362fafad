// The design command on an in-memory window: the worked table, the order of the writes,
// the boxes written with no row selected, and failures that leave every box as it was.
#include "design_command.h"
#include "user_locale.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Write = std::pair<OutputField, QString>;
using WriteList = std::vector<Write>;
using BoxTexts = std::map<InputField, QString>;

// The window's boxes, holding the defaults that Load writes.
class FakeForm : public FormFields
{
public:
    // at() throws for a box missing from the map, so a test has to keep all the boxes that the
    // command reads.
    std::u16string inputText(InputField field) const override { return inputs.at(field).toStdU16String(); }
    void setOutputText(OutputField field, const std::u16string &text) override
    {
        // Writes are appended, not stored by box, so a test sees their order and any box written
        // twice.
        writes.emplace_back(field, QString::fromStdU16String(text));
    }
    std::int16_t listIndex() const override { return row; }

    std::map<InputField, QString> inputs = {
        {InputField::Text1, QStringLiteral("650")}, {InputField::Text2, QStringLiteral("200")},
        {InputField::Text3, QStringLiteral("20")},  {InputField::Text4, QStringLiteral("3000")},
        {InputField::Text5, QStringLiteral("5")},
    };
    // No row is selected until a test sets one, so a test that expects results has to choose row
    // 0, 1 or 2.
    qint16 row = -1;
    WriteList writes;
};

// The arguments stand in the order of the writes, which is not the order of the box numbers: Text9
// comes before Text8. The last text is the same in every case, with its leading blank and two
// inner blanks.
WriteList resultWrites(const char *total, const char *permittedTotal, const char *live, const char *permittedLive)
{
    return {{OutputField::Text6, QString::fromUtf8(total)},
            {OutputField::Text7, QString::fromUtf8(permittedTotal)},
            {OutputField::Text9, QString::fromUtf8(live)},
            {OutputField::Text8, QString::fromUtf8(permittedLive)},
            {OutputField::Text10, QStringLiteral(" 2.5  cm")}};
}

// What is left when no deflection is computed: one write, and the four result boxes are not even
// cleared.
const WriteList kPracticalLimitOnly = {{OutputField::Text10, QStringLiteral(" 2.5  cm")}};

const LocaleSymbols kC; // the C locale's

// Runs the command on a form that must come through without an error.
void designWithoutError(FakeForm &form, const LocaleSymbols &symbols = kC)
{
    // An empty optional means success. The error would otherwise name its kind, its reason and the
    // box at fault.
    const std::optional<CalculationError> error = runDesignCommand(form, symbols);
    QVERIFY(!error);
}

} // namespace

// These register the column types used below. The alias BoxTexts is needed here: written out, the
// comma in the map's type would split the macro's argument in two.
Q_DECLARE_METATYPE(ErrorKind)
Q_DECLARE_METATYPE(ErrorReason)
Q_DECLARE_METATYPE(WriteList)
Q_DECLARE_METATYPE(BoxTexts)
Q_DECLARE_METATYPE(InputField)

class TestDesignCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesResults_data();
    void writesResults();
    void singlesKeepSevenDigits();
    void noRowWritesOnlyThePracticalLimit_data();
    void noRowWritesOnlyThePracticalLimit();
    void failuresChangeNoBox_data();
    void failuresChangeNoBox();
    void sameInputsSameTexts();
    void followsTheLocale();
    void slashDecimalReadsTheKeypadPoint_data();
    void slashDecimalReadsTheKeypadPoint();
    void textsInTextsOut();
    void textsInErrorOut();
};

void TestDesignCommand::writesResults_data()
{
    QTest::addColumn<QString>("span");
    QTest::addColumn<qint16>("row");
    QTest::addColumn<WriteList>("expected");

    // The loads add up to 870, used as 8.7, and 5 m is 500 cm: 5 × 8.7 × 500⁴ / 2.4192e12 =
    // 1.123... and, for the live load, 5 × 2 × 500⁴ / 2.4192e12 = 0.258... The limits are 500/240
    // = 2.083... and 500/360 = 1.388...
    QTest::newRow("defaults, simple") << "5" << qint16(0) << resultWrites("1.12 cm", "2.08 cm", "0.26 cm", "1.39 cm");
    // Without the factor 5 the deflections are a fifth of the row above: 0.2247... and 0.0516...
    // The limits depend on the span alone and stay the same.
    QTest::newRow("defaults, fixed") << "5" << qint16(1) << resultWrites("0.22 cm", "2.08 cm", "0.05 cm", "1.39 cm");
    // 8.7 × 400⁴ / 5.04e10 = 4.419... and 2 × 400⁴ / 5.04e10 = 1.015..., with 400/240 and 400/360
    // as the limits.
    QTest::newRow("span 4, cantilever") << "4" << qint16(2) << resultWrites("4.42 cm", "1.67 cm", "1.02 cm", "1.11 cm");
    // 0.3 m: span/240 is the single 0.125 exactly, a tie that goes to 0.12.
    QTest::newRow("span 0.3, tie") << "0.3" << qint16(0) << resultWrites("0 cm", "0.12 cm", "0 cm", "0.08 cm");
    // 4.35e17 / 2.4192e12 = 179811.5079...: a double keeps both decimals.
    QTest::newRow("span 100, doubles of five and six digits")
        << "100" << qint16(0) << resultWrites("179811.51 cm", "41.67 cm", "41335.98 cm", "27.78 cm");
    // The span enters the deflections by its fourth power, which loses the sign, and the limits
    // directly, which keeps it.
    QTest::newRow("negative span") << "-5" << qint16(0) << resultWrites("1.12 cm", "-2.08 cm", "0.26 cm", "-1.39 cm");
}

void TestDesignCommand::writesResults()
{
    QFETCH(QString, span);
    QFETCH(qint16, row);
    QFETCH(WriteList, expected);
    FakeForm form;
    // The other four boxes keep their defaults, so each row differs only in span and selected row.
    form.inputs[InputField::Text5] = span;
    form.row = row;
    designWithoutError(form);
    // Compares the whole list, so a changed order or an extra write fails as well as a wrong text.
    QCOMPARE(form.writes, expected);
}

void TestDesignCommand::singlesKeepSevenDigits()
{
    // 30000100/240 = 125000.4166... and 30000100/360 = 83333.6111... held as singles.
    FakeForm form;
    // In metres, which makes 30000100 cm.
    form.inputs[InputField::Text5] = QStringLiteral("300001");
    form.row = 1;
    designWithoutError(form);
    // The size is checked first because the next lines index into the list.
    QCOMPARE(form.writes.size(), 5u);
    // As a double the limit would show both decimals, 125000.42. Seven digits leave room for one.
    QCOMPARE(form.writes[1], Write(OutputField::Text7, QStringLiteral("125000.4 cm")));
    QCOMPARE(form.writes[3], Write(OutputField::Text8, QStringLiteral("83333.61 cm")));
}

void TestDesignCommand::noRowWritesOnlyThePracticalLimit_data()
{
    QTest::addColumn<qint16>("row");
    QTest::addColumn<QString>("inertia");

    // The list has rows 0 to 2, so −1 and 3 are the nearest numbers outside it; the two rows after
    // them are the ends of the 16-bit range.
    QTest::newRow("no row") << qint16(-1) << "3000";
    QTest::newRow("row past the list") << qint16(3) << "3000";
    QTest::newRow("largest row number") << qint16(32767) << "3000";
    QTest::newRow("most negative row number") << qint16(-32768) << "3000";
    // With no row selected nothing is divided, so an inertia of 0 is no error here. The same text
    // fails once a row is chosen.
    QTest::newRow("inertia 0 computes nothing") << qint16(-1) << "0";
}

void TestDesignCommand::noRowWritesOnlyThePracticalLimit()
{
    QFETCH(qint16, row);
    QFETCH(QString, inertia);
    FakeForm form;
    form.row = row;
    form.inputs[InputField::Text4] = inertia;
    designWithoutError(form);
    QCOMPARE(form.writes, kPracticalLimitOnly);
}

void TestDesignCommand::failuresChangeNoBox_data()
{
    QTest::addColumn<BoxTexts>("changes");
    QTest::addColumn<qint16>("row");
    QTest::addColumn<ErrorKind>("kind");
    QTest::addColumn<ErrorReason>("reason");
    QTest::addColumn<InputField>("field");

    using F = InputField;
    using R = ErrorReason;
    QTest::newRow("empty dead load") << BoxTexts{{F::Text1, u""_s}} << qint16(0) << ErrorKind::TypeMismatch << R::Empty
                                     << F::Text1;
    QTest::newRow("span with a comma for a point")
        << BoxTexts{{F::Text5, u"5,5"_s}} << qint16(0) << ErrorKind::TypeMismatch << R::OtherDecimalMark << F::Text5;
    // Two boxes are wrong, and the error names the one read first, Text2.
    QTest::newRow("abc live load before empty inertia")
        << BoxTexts{{F::Text2, u"abc"_s}, {F::Text4, u""_s}} << qint16(0) << ErrorKind::TypeMismatch
        << R::NotANumber << F::Text2;
    // The boxes are read before the row matters, so a bad text is an error even when nothing would
    // be computed.
    QTest::newRow("not a number with no row") << BoxTexts{{F::Text3, u"20kg"_s}} << qint16(-1)
                                              << ErrorKind::TypeMismatch << R::NotANumber << F::Text3;
    // 1e39 is above the largest single, about 3.4e38, and is refused on reading, whatever the row.
    QTest::newRow("span too large for single") << BoxTexts{{F::Text5, u"1e39"_s}} << qint16(-1)
                                               << ErrorKind::Overflow << R::TooLarge << F::Text5;
    // The arithmetic divides by the moment of inertia: that box is the one at fault.
    QTest::newRow("inertia 0, simple") << BoxTexts{{F::Text4, u"0"_s}} << qint16(0)
                                       << ErrorKind::DivisionByZero << R::MustNotBeZero << F::Text4;
    QTest::newRow("inertia 0, cantilever") << BoxTexts{{F::Text4, u"0"_s}} << qint16(2)
                                           << ErrorKind::DivisionByZero << R::MustNotBeZero << F::Text4;
    // The total load is still 650 + 20, so a number other than 0 is divided by 0. The live load
    // alone would give 0/0, which is another kind of error.
    QTest::newRow("inertia 0 and live load 0") << BoxTexts{{F::Text4, u"0"_s}, {F::Text2, u"0"_s}} << qint16(1)
                                               << ErrorKind::DivisionByZero << R::MustNotBeZero << F::Text4;
    // A span of 0 makes the numerator 0 too, and 0/0 is an invalid operation. The box at fault is
    // still the inertia, not the span.
    QTest::newRow("inertia 0 and span 0") << BoxTexts{{F::Text4, u"0"_s}, {F::Text5, u"0"_s}} << qint16(0)
                                          << ErrorKind::InvalidOperation << R::MustNotBeZero << F::Text4;
    // Typed as a number other than 0, too small for single precision: it reads as 0.
    QTest::newRow("inertia too small") << BoxTexts{{F::Text4, u"1e-46"_s}} << qint16(0) << ErrorKind::DivisionByZero
                                       << R::TooSmall << F::Text4;
    // Half the least single is about 7e-46, so this reads as zero with either sign.
    QTest::newRow("inertia too small and negative")
        << BoxTexts{{F::Text4, u"-1e-46"_s}} << qint16(1) << ErrorKind::DivisionByZero << R::TooSmall << F::Text4;
    QTest::newRow("inertia too small and span 0") << BoxTexts{{F::Text4, u"1e-46"_s}, {F::Text5, u"0"_s}} << qint16(2)
                                                  << ErrorKind::InvalidOperation << R::TooSmall << F::Text4;
    // All the typed digits are 0, so the reason is a zero and not a number too small, in spite of
    // the exponent.
    QTest::newRow("inertia of zeros") << BoxTexts{{F::Text4, u"0.00e-3"_s}} << qint16(0) << ErrorKind::DivisionByZero
                                      << R::MustNotBeZero << F::Text4;
}

void TestDesignCommand::failuresChangeNoBox()
{
    QFETCH(BoxTexts, changes);
    QFETCH(qint16, row);
    QFETCH(ErrorKind, kind);
    QFETCH(ErrorReason, reason);
    QFETCH(InputField, field);

    FakeForm form;
    form.row = row;
    // The changes are laid over the defaults, so a row lists only the boxes that matter to it.
    for (const auto &[box, text] : changes)
        form.inputs[box] = text;

    const std::optional<CalculationError> error = runDesignCommand(form, kC);
    QCOMPARE(error, std::optional(CalculationError{kind, reason, field}));
    // Not even the practical limit may be written: the command has to find the error before its
    // first write.
    QVERIFY(form.writes.empty());
}

void TestDesignCommand::sameInputsSameTexts()
{
    FakeForm form;
    form.row = 0;
    designWithoutError(form);
    // The form collects the writes of both runs, ten in all, and the second five must repeat the
    // first.
    designWithoutError(form);
    const WriteList once = resultWrites("1.12 cm", "2.08 cm", "0.26 cm", "1.39 cm");
    WriteList twice = once;
    // The source is a separate list because inserting a vector's own range into itself is not
    // allowed.
    twice.insert(twice.end(), once.begin(), once.end());
    QCOMPARE(form.writes, twice);
}

void TestDesignCommand::followsTheLocale()
{
    FakeForm form;
    form.row = 0;
    // With "." as the group separator this is 3000. Read as 3 it would make the deflections a
    // thousand times larger.
    form.inputs[InputField::Text4] = QStringLiteral("3.000"); // grouped
    form.inputs[InputField::Text5] = QStringLiteral("5,0");
    designWithoutError(form, localeSymbols(QLocale(QLocale::German, QLocale::Germany)));
    // These are the default results with a comma, while the practical limit keeps its full stop.
    QCOMPARE(form.writes, resultWrites("1,12 cm", "2,08 cm", "0,26 cm", "1,39 cm"));
}

void TestDesignCommand::slashDecimalReadsTheKeypadPoint_data()
{
    QTest::addColumn<QString>("span");
    QTest::newRow("the locale's slash") << "2/5";
    QTest::newRow("the keypad's point") << "2.5";
    QTest::newRow("the momayyez") << QString::fromUtf8("2٫5");
}

// Persian Windows settings with "/" as the decimal symbol: results keep the slash, the practical
// limit its full stop.
void TestDesignCommand::slashDecimalReadsTheKeypadPoint()
{
    QFETCH(QString, span);
    FakeForm form;
    form.row = 0;
    form.inputs[InputField::Text5] = span;
    // In order: decimal symbol, group separator, minus, plus and the digit zero.
    designWithoutError(form, LocaleSymbols{u"/", u",", u"-", u"+", U'0'});
    // 2.5 m, simple: 5 × 8.7 × 250⁴ / 2.4192e12 = 0.0702..., 5 × 2 × 250⁴ / 2.4192e12 = 0.0161...,
    // 250/240 = 1.0416..., 250/360 = 0.6944...
    QCOMPARE(form.writes, resultWrites("0/07 cm", "1/04 cm", "0/02 cm", "0/69 cm"));
}

// The entry for callers without a window: the same texts, and the boxes it leaves alone.
void TestDesignCommand::textsInTextsOut()
{
    // The texts stand in the order of Text1 to Text5, followed by the selected row, here the
    // cantilever.
    DesignTexts texts{{u"650", u"200", u"20", u"3000", u"4"}, 2};
    const Checked<ResultTexts> outputs = runDesign(texts, kC);
    QVERIFY(outputs.ok());
    // The array goes by box number, Text6 to Text10, so the permitted live value 1.11 stands
    // before the live value 1.02, the reverse of the order in which the window is written.
    QCOMPARE(outputs->texts, (std::array<std::optional<std::u16string>, 5>{u"4.42 cm", u"1.67 cm", u"1.11 cm",
                                                                            u"1.02 cm", u" 2.5  cm"}));
    // Looking up by field has to find the same text as position 3 of the array.
    QCOMPARE((*outputs)[OutputField::Text9], std::optional<std::u16string>(u"1.02 cm"));

    texts.listIndex = -1;
    const Checked<ResultTexts> limitOnly = runDesign(texts, kC);
    QVERIFY(limitOnly.ok());
    // An empty entry means that the box is to be left as it is, which differs from an empty text.
    QCOMPARE(limitOnly->texts, (std::array<std::optional<std::u16string>, 5>{{std::nullopt, std::nullopt, std::nullopt, std::nullopt, u" 2.5  cm"}}));
}

void TestDesignCommand::textsInErrorOut()
{
    DesignTexts texts{{u"650", u"200", u"20", u"0", u"5"}, 0};
    const Checked<ResultTexts> outputs = runDesign(texts, kC);
    QVERIFY(!outputs.ok());
    // The parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(outputs.error(),
             (CalculationError{ErrorKind::DivisionByZero, ErrorReason::MustNotBeZero, InputField::Text4}));
}

QTEST_APPLESS_MAIN(TestDesignCommand)
#include "tst_design_command.moc"
