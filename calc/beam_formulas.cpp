// Deflection arithmetic, in double precision throughout, with the floating-point exception
// conditions watched at the points where the formulas test them.
#include "beam_formulas.h"

#include "numbers.h"

#include <cmath>
#include <optional>

namespace {

// Stored precisions are part of the result: single-precision constants widen exactly. The
// constants of each support condition are in its row of kSupportConditions.
constexpr float kCentimetresPerMetre = 100;
constexpr double kSpanExponent = 4;
constexpr float kTotalLimitDivisor = 240;
constexpr float kLiveLimitDivisor = 360;

// Watches invalid operation, division by zero and overflow the way the hardware's sticky
// flags would, but by looking at operands and results: GCC does not honour FENV_ACCESS and
// may move or fold arithmetic across fetestexcept, while these tests cannot be reordered.
// A division whose divisor comes from one box blames that box when the divisor is 0.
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

    double divide(double a, double b, std::optional<InputField> divisorField = std::nullopt)
    {
        const double quotient = a / b;
        if (a == 0 && b == 0)
            raise(ErrorKind::InvalidOperation, divisorField);
        else if (std::isinf(a) && std::isinf(b))
            raise(ErrorKind::InvalidOperation);
        else if (b == 0 && std::isfinite(a))
            raise(ErrorKind::DivisionByZero, divisorField);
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

    // The first condition raised since the computation began, if any.
    const std::optional<CalculationError> &raised() const { return m_raised; }

private:
    static bool overflowed(double a, double b, double result)
    {
        return std::isfinite(a) && std::isfinite(b) && std::isinf(result);
    }

    void raise(ErrorKind kind, std::optional<InputField> zeroField = std::nullopt)
    {
        if (!m_raised)
            m_raised = CalculationError{kind, zeroField ? ErrorReason::MustNotBeZero : ErrorReason::CannotCompute, zeroField};
    }

    std::optional<CalculationError> m_raised;
};

// P × w / (I × K) for one load term; loadPerMetre adds up the term in kg/m.
template<typename LoadPerMetre>
Checked<double> maximumDeflection(const DesignInput &input, SupportCondition support, LoadPerMetre loadPerMetre)
{
    const SupportConditionRow &row = supportConditionRow(support);
    ExceptionWatch watch;
    const double spanCm = watch.multiply(input.span, kCentimetresPerMetre);
    if (watch.raised())
        return *watch.raised();
    const double spanPower = watch.power(spanCm, kSpanExponent);
    const double load = watch.multiply(watch.divide(loadPerMetre(watch), kCentimetresPerMetre), row.loadCoefficient);
    if (watch.raised())
        return *watch.raised();
    const double numerator = watch.multiply(spanPower, load);
    const double stiffness = watch.multiply(input.inertia, row.eiFactor);
    const double deflection = watch.divide(numerator, stiffness, InputField::Text4);
    if (watch.raised())
        return *watch.raised();
    return deflection;
}

Checked<float> permittedDeflection(float span, float limitDivisor)
{
    ExceptionWatch watch;
    const double spanCm = watch.multiply(span, kCentimetresPerMetre);
    const float permitted = watch.narrow(watch.divide(spanCm, limitDivisor));
    if (watch.raised())
        return *watch.raised();
    return permitted;
}

} // namespace

Checked<DeflectionResult> computeDeflection(const DesignInput &input, SupportCondition support)
{
    // The design command never asks; a caller that does gets no formula's row read past the table.
    if (support == SupportCondition::None)
        return CalculationError{ErrorKind::InvalidOperation, ErrorReason::CannotCompute, std::nullopt};
    const Checked<double> total = maximumDeflection(input, support, [&input](ExceptionWatch &watch) {
        return watch.add(watch.add(input.beamWeight, input.deadLoad), input.liveLoad);
    });
    if (!total)
        return total.error();
    const Checked<double> live = maximumDeflection(input, support, [&input](ExceptionWatch &) {
        return double(input.liveLoad);
    });
    if (!live)
        return live.error();
    const Checked<float> permittedTotal = permittedDeflection(input.span, kTotalLimitDivisor);
    if (!permittedTotal)
        return permittedTotal.error();
    const Checked<float> permittedLive = permittedDeflection(input.span, kLiveLimitDivisor);
    if (!permittedLive)
        return permittedLive.error();
    return DeflectionResult{*total, *live, *permittedTotal, *permittedLive};
}
