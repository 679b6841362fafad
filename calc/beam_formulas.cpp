// Deflection arithmetic, in double precision throughout, with the floating-point exception
// conditions watched at the points where the formulas test them.
#include "beam_formulas.h"

#include "numbers.h"

#include <cmath>
#include <optional>

namespace {

// Stored precisions are part of the result: single-precision constants widen exactly.
constexpr float kCentimetresPerMetre = 100;
constexpr float kSimpleSpanCoefficient = 5;
constexpr double kSpanExponent = 4;
constexpr double kEIFactorSpan = 806400000;      // 384 × E, E = 2.1 × 10⁶ kg/cm² (steel)
constexpr double kEIFactorCantilever = 16800000; // 8 × E
constexpr float kTotalLimitDivisor = 240;
constexpr float kLiveLimitDivisor = 360;

// Watches invalid operation, division by zero and overflow the way the hardware's sticky
// flags would, but by looking at operands and results: GCC does not honour FENV_ACCESS and
// may move or fold arithmetic across fetestexcept, while these tests cannot be reordered.
class ExceptionWatch
{
public:
    double add(double a, double b)
    {
        const double sum = a + b;
        if (std::isinf(a) && std::isinf(b) && a != b)
            raise(ErrorKind::InvalidOperation);
        else if (overflowed(a, b, sum))
            raise(ErrorKind::Overflow);
        return sum;
    }

    double multiply(double a, double b)
    {
        const double product = a * b;
        if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0))
            raise(ErrorKind::InvalidOperation);
        else if (overflowed(a, b, product))
            raise(ErrorKind::Overflow);
        return product;
    }

    double divide(double a, double b)
    {
        const double quotient = a / b;
        if ((a == 0 && b == 0) || (std::isinf(a) && std::isinf(b)))
            raise(ErrorKind::InvalidOperation);
        else if (b == 0 && std::isfinite(a))
            raise(ErrorKind::DivisionByZero);
        else if (overflowed(a, b, quotient))
            raise(ErrorKind::Overflow);
        return quotient;
    }

    double power(double base, double exponent)
    {
        const double result = ::power(base, exponent);
        if (base == 0 && exponent < 0)
            raise(ErrorKind::DivisionByZero);
        else if (std::isnan(result) && !std::isnan(base) && !std::isnan(exponent))
            raise(ErrorKind::InvalidOperation);
        else if (overflowed(base, exponent, result))
            raise(ErrorKind::Overflow);
        return result;
    }

    float narrow(double value)
    {
        const float narrowed = float(value);
        if (std::isfinite(value) && std::isinf(narrowed))
            raise(ErrorKind::Overflow);
        return narrowed;
    }

    // Stops the computation with the first condition raised since the last test.
    void test() const
    {
        if (m_raised)
            throw CalculationError(*m_raised);
    }

private:
    static bool overflowed(double a, double b, double result)
    {
        return std::isfinite(a) && std::isfinite(b) && std::isinf(result);
    }

    void raise(ErrorKind kind)
    {
        if (!m_raised)
            m_raised = kind;
    }

    std::optional<ErrorKind> m_raised;
};

double eiFactor(SupportCondition support)
{
    return support == SupportCondition::Cantilever ? kEIFactorCantilever : kEIFactorSpan;
}

// P × w / (I × K) for one load term; loadPerMetre adds up the term in kg/m.
template<typename LoadPerMetre>
double maximumDeflection(const DesignInput &input, SupportCondition support, LoadPerMetre loadPerMetre)
{
    ExceptionWatch watch;
    const double spanCm = watch.multiply(input.span, kCentimetresPerMetre);
    watch.test();
    const double spanPower = watch.power(spanCm, kSpanExponent);
    double load = watch.divide(loadPerMetre(watch), kCentimetresPerMetre);
    if (support == SupportCondition::Simple)
        load = watch.multiply(load, kSimpleSpanCoefficient);
    watch.test();
    const double numerator = watch.multiply(spanPower, load);
    const double stiffness = watch.multiply(input.inertia, eiFactor(support));
    const double deflection = watch.divide(numerator, stiffness);
    watch.test();
    return deflection;
}

float permittedDeflection(float span, float limitDivisor)
{
    ExceptionWatch watch;
    const double spanCm = watch.multiply(span, kCentimetresPerMetre);
    const float permitted = watch.narrow(watch.divide(spanCm, limitDivisor));
    watch.test();
    return permitted;
}

} // namespace

DeflectionResult computeDeflection(const DesignInput &input, SupportCondition support)
{
    DeflectionResult result;
    result.totalDeflection = maximumDeflection(input, support, [&input](ExceptionWatch &watch) {
        return watch.add(watch.add(input.beamWeight, input.deadLoad), input.liveLoad);
    });
    result.liveDeflection = maximumDeflection(input, support, [&input](ExceptionWatch &) {
        return double(input.liveLoad);
    });
    result.permittedTotal = permittedDeflection(input.span, kTotalLimitDivisor);
    result.permittedLive = permittedDeflection(input.span, kLiveLimitDivisor);
    return result;
}
