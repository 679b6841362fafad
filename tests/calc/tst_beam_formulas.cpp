// The deflection formulas: worked values, precision of the load sum and the permitted
// deflections, signs, zeros and the arithmetic errors.
#include "beam_formulas.h"
#include "exact_compare.h"

#include <QTest>

#include <limits>
#include <optional>
#include <utility>


// Feeds computeDeflection with designs and compares the deflections, the permitted deflections or
// the error with values worked out by hand. Tests that expect a result start from defaults(),
// change one field where needed and go through deflection(), which records a failure if an error
// comes back; the error table calls computeDeflection directly. Row helpers are shared, so one
// table of worked values serves the plain, negative inertia and negative span tests. The metatype
// declarations let the test tables hold these types in their columns.
Q_DECLARE_METATYPE(SupportCondition)
Q_DECLARE_METATYPE(DesignInput)
Q_DECLARE_METATYPE(CalculationError)

namespace {

// The window's defaults: dead 650, live 200, beam weight 20, inertia 3000, span 5.
DesignInput defaults()
{
    return DesignInput{650, 200, 20, 3000, 5};
}

// The result of a computation that must succeed.
DeflectionResult deflection(const DesignInput &input, SupportCondition support)
{
    // QFAIL would not compile here, since it returns without a value, so the failure is recorded
    // by hand. The caller then runs on with an empty result, but the test stays failed whatever
    // its later comparisons find.
    const Checked<DeflectionResult> result = computeDeflection(input, support);
    if (!result.ok()) {
        QTest::qFail("the computation failed", __FILE__, __LINE__);
        return {};
    }
    return *result;
}

void addSupportRows()
{
    QTest::addColumn<SupportCondition>("support");
    QTest::newRow("simple") << SupportCondition::Simple;
    QTest::newRow("fixed") << SupportCondition::Fixed;
    QTest::newRow("cantilever") << SupportCondition::Cantilever;
}

// The defaults' nearest singles to 500/240 and 500/360.
constexpr float kPermittedTotal = 2.0833332538604736328125f;
constexpr float kPermittedLive = 1.388888835906982421875f;

// The rows check one another: simple is five times fixed, and cantilever is 48 times fixed
// (8.064e8 / 1.68e7).
void addWorkedDefaultRows()
{
    QTest::addColumn<SupportCondition>("support");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("live");

    // P = 500⁴ = 6.25e10, wTotal = 8.7, wLive = 2 (kg/cm), EI = 3000 × 8.064e8 = 2.4192e12 or
    // 3000 × 1.68e7 = 5.04e10.
    // 5 × 8.7 × 6.25e10 = 2.71875e12 and 5 × 2 × 6.25e10 = 6.25e11, over 2.4192e12:
    QTest::newRow("simple") << SupportCondition::Simple << 1.1238219246031746 << 0.25834986772486773;
    // 8.7 × 6.25e10 = 5.4375e11 and 2 × 6.25e10 = 1.25e11, over 2.4192e12:
    QTest::newRow("fixed") << SupportCondition::Fixed << 0.22476438492063492 << 0.051669973544973545;
    // The same over 5.04e10:
    QTest::newRow("cantilever") << SupportCondition::Cantilever << 10.788690476190476 << 2.4801587301587302;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row, so
// the two names must change together.
class TestBeamFormulas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedDefaults_data();
    void workedDefaults();
    void loadsAddedInDoublePrecision();
    void permittedDeflectionsAreNearestSingles();
    void zeroLiveLoad_data() { addSupportRows(); }
    void zeroLiveLoad();
    void zeroSpan_data() { addSupportRows(); }
    void zeroSpan();
    void negativeInertiaFlipsSigns_data() { addWorkedDefaultRows(); }
    void negativeInertiaFlipsSigns();
    void negativeSpan_data() { addWorkedDefaultRows(); }
    void negativeSpan();
    void arithmeticErrors_data();
    void arithmeticErrors();
};

void TestBeamFormulas::workedDefaults_data()
{
    addWorkedDefaultRows();
}

void TestBeamFormulas::workedDefaults()
{
    QFETCH(SupportCondition, support);
    QFETCH(double, total);
    QFETCH(double, live);
    const DeflectionResult result = deflection(defaults(), support);
    // QCOMPARE allows doubles a small relative difference, which the rounded decimals of the table
    // need.
    QCOMPARE(result.totalDeflection, total);
    QCOMPARE(result.liveDeflection, live);
    COMPARE_EXACT(result.permittedTotal, kPermittedTotal);
    COMPARE_EXACT(result.permittedLive, kPermittedLive);
}

void TestBeamFormulas::loadsAddedInDoublePrecision()
{
    // Singles nearest 0.1, 0.2 and 0.3 add up exactly in double:
    // 0.100000001490116119384765625 + 0.20000000298023223876953125 + 0.300000011920928955078125.
    const double exactSum = 0.600000016391277313232421875;
    const float singleSum = (0.3f + 0.1f) + 0.2f;
    // Guards the test itself: if the single sum equalled the exact one, the comparisons below
    // could not tell which precision was used.
    QVERIFY(double(singleSum) != exactSum);

    // Fixed, span 1 m, inertia 1 cm⁴: P = 100⁴ = 1e8.
    const DeflectionResult result = deflection({0.1f, 0.2f, 0.3f, 1, 1}, SupportCondition::Fixed);
    // The grouping matters: another order of operations may round to a different last digit.
    // Dividing by 100 turns kg/m into kg/cm, and 806400000 is the fixed divisor 8.064e8 times an
    // inertia of 1.
    COMPARE_EXACT(result.totalDeflection, (1e8 * (exactSum / 100)) / 806400000.0);
    COMPARE_EXACT(result.liveDeflection, (1e8 * (double(0.2f) / 100)) / 806400000.0);
}

void TestBeamFormulas::permittedDeflectionsAreNearestSingles()
{
    DesignInput input = defaults();
    input.span = 6;
    DeflectionResult result = deflection(input, SupportCondition::Simple);
    // 600/240 is exactly 2.5, so this value needs no rounding, unlike the live one.
    COMPARE_EXACT(result.permittedTotal, 2.5f);
    COMPARE_EXACT(result.permittedLive, 1.66666662693023681640625f); // nearest single to 600/360

    // 0.3 m is stored a little above 0.3, yet 30.0000012/240 narrows to 0.125 exactly.
    input.span = 0.3f;
    // This span also shows where rounding happens. Were the conversion to centimetres rounded to
    // single, it would give 30.0000019, and 30.0000019/240 would narrow to the single just above
    // 0.125.
    result = deflection(input, SupportCondition::Simple);
    COMPARE_EXACT(result.permittedTotal, 0.125f);
}

void TestBeamFormulas::zeroLiveLoad()
{
    QFETCH(SupportCondition, support);
    DesignInput input = defaults();
    input.liveLoad = 0;
    COMPARE_EXACT(deflection(input, support).liveDeflection, 0.0);
}

void TestBeamFormulas::zeroSpan()
{
    QFETCH(SupportCondition, support);
    DesignInput input = defaults();
    // Only the numerators become 0; the inertia stays 3000, so this is a valid result and not an
    // error.
    input.span = 0;
    const DeflectionResult result = deflection(input, support);
    COMPARE_EXACT(result.totalDeflection, 0.0);
    COMPARE_EXACT(result.liveDeflection, 0.0);
    COMPARE_EXACT(result.permittedTotal, 0.0f);
    COMPARE_EXACT(result.permittedLive, 0.0f);
}

void TestBeamFormulas::negativeInertiaFlipsSigns()
{
    QFETCH(SupportCondition, support);
    QFETCH(double, total);
    QFETCH(double, live);
    DesignInput input = defaults();
    // A negative inertia is computed, not refused. The permitted deflections depend on the span
    // alone and keep their sign.
    input.inertia = -3000;
    const DeflectionResult result = deflection(input, support);
    QCOMPARE(result.totalDeflection, -total);
    QCOMPARE(result.liveDeflection, -live);
    COMPARE_EXACT(result.permittedTotal, kPermittedTotal);
    COMPARE_EXACT(result.permittedLive, kPermittedLive);
}

// The span enters the deflections to the fourth power and the permitted ones to the first.
void TestBeamFormulas::negativeSpan()
{
    QFETCH(SupportCondition, support);
    QFETCH(double, total);
    QFETCH(double, live);
    DesignInput input = defaults();
    // (−500)⁴ is again 6.25e10, while −500/240 is about −2.083.
    input.span = -5;
    const DeflectionResult result = deflection(input, support);
    QCOMPARE(result.totalDeflection, total);
    QCOMPARE(result.liveDeflection, live);
    COMPARE_EXACT(result.permittedTotal, -kPermittedTotal);
    COMPARE_EXACT(result.permittedLive, -kPermittedLive);
}

void TestBeamFormulas::arithmeticErrors_data()
{
    QTest::addColumn<DesignInput>("input");
    QTest::addColumn<SupportCondition>("support");
    QTest::addColumn<CalculationError>("error");

    // Each of these divides by a moment of inertia of 0: the formulas blame its box.
    const auto zeroInertia = [](ErrorKind kind) {
        return CalculationError{kind, ErrorReason::MustNotBeZero, InputField::Text4};
    };
    // The input is changed step by step within one pass, so each row keeps the zeros set before it
    // until the input is replaced.
    for (auto [name, support] : {std::pair("simple", SupportCondition::Simple),
                                 std::pair("fixed", SupportCondition::Fixed),
                                 std::pair("cantilever", SupportCondition::Cantilever)}) {
        DesignInput input = defaults();
        input.inertia = 0;
        QTest::addRow("%s, inertia 0", name) << input << support << zeroInertia(ErrorKind::DivisionByZero);
        // The total still divides 670 kg/m worth of load by 0, while the live part alone would be
        // 0/0. The expected kind is that of the total.
        input.liveLoad = 0;
        QTest::addRow("%s, inertia 0 and live load 0", name) << input << support
                                                             << zeroInertia(ErrorKind::DivisionByZero);
        // With the span 0 the numerators vanish too, so 0/0 is an invalid operation and not a
        // division by zero.
        input.span = 0;
        QTest::addRow("%s, inertia 0 and span 0", name) << input << support
                                                        << zeroInertia(ErrorKind::InvalidOperation);
        input = DesignInput{0, 0, 0, 0, 5};
        QTest::addRow("%s, inertia 0 and no load", name) << input << support
                                                         << zeroInertia(ErrorKind::InvalidOperation);
        // 650 + 200 − 850 = 0 makes the total 0/0, although the live load of 200 alone would be a
        // division by zero; again the total decides.
        input = DesignInput{650, 200, -850, 0, 5};
        QTest::addRow("%s, inertia 0 and loads adding to 0", name) << input << support
                                                                   << zeroInertia(ErrorKind::InvalidOperation);
    }
    // No text reads as an infinity, but the formulas take any values: ∞ + (−∞) is no one box's fault.
    const float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("no support condition") << defaults() << SupportCondition::None
                                          << CalculationError{ErrorKind::InvalidOperation, ErrorReason::CannotCompute,
                                                              std::nullopt};
    QTest::newRow("loads of opposite infinities")
        << DesignInput{infinity, 200, -infinity, 3000, 5} << SupportCondition::Simple
        << CalculationError{ErrorKind::InvalidOperation, ErrorReason::CannotCompute, std::nullopt};
}

void TestBeamFormulas::arithmeticErrors()
{
    QFETCH(DesignInput, input);
    QFETCH(SupportCondition, support);
    QFETCH(CalculationError, error);
    const Checked<DeflectionResult> result = computeDeflection(input, support);
    // Must come before error() is read: a failed check leaves the test here.
    QVERIFY(!result.ok());
    QCOMPARE(result.error(), error);
}

QTEST_APPLESS_MAIN(TestBeamFormulas)
#include "tst_beam_formulas.moc"
