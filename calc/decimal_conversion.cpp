// Our own conversions work on exact decimal expansions: every finite double is m × 2^k, whose
// decimal digits are those of m × 5^-k (or m × 2^k), a few hundred digits at most. Writing rounds
// those digits; reading compares the typed digits with the digits of the points halfway between
// neighbouring singles, so neither path rounds twice.
#include "decimal_conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#ifdef __cpp_lib_to_chars
#include <array>
#include <charconv>
#include <system_error>
#endif

#if defined(__cpp_lib_to_chars) && !defined(BEAM_EXACT_CONVERSIONS_ONLY)
#define BEAM_USE_LIBRARY_CONVERSIONS 1
#endif

namespace decimal {
namespace {

// A non-negative decimal: the integer `digits` × 10^exponent. No leading or trailing zeros in
// `digits`, which is empty for zero.
struct Decimal
{
    std::string digits;
    std::int64_t exponent = 0;
    bool inexact = false; // non-zero digits beyond `digits` were dropped: the value is a little more

    // The power of ten of the leading digit; only for a non-zero value.
    std::int64_t leadingExponent() const { return std::int64_t(digits.size()) - 1 + exponent; }

    void dropTrailingZeros()
    {
        const std::size_t end = digits.find_last_not_of('0');
        const std::size_t kept = end == std::string::npos ? 0 : end + 1;
        exponent += std::int64_t(digits.size() - kept);
        digits.resize(kept);
        if (digits.empty())
            exponent = 0;
    }
};

// A typed decimal keeps this many significant digits, the rest only as `inexact`. The points
// halfway between singles have at most 113 significant digits, so no such point lies between
// the digits kept and the whole value, and comparing with the digits kept decides as the whole
// value would.
constexpr std::size_t kDigitsKept = 200;

Decimal parseAscii(std::string_view ascii)
{
    Decimal value;
    std::size_t pos = 0;
    const auto isDigit = [&](std::size_t at) { return at < ascii.size() && ascii[at] >= '0' && ascii[at] <= '9'; };
    for (; isDigit(pos); ++pos) {
        const char c = ascii[pos];
        if (value.digits.empty() && c == '0')
            continue;
        if (value.digits.size() < kDigitsKept) {
            value.digits += c;
        } else {
            ++value.exponent;
            value.inexact = value.inexact || c != '0';
        }
    }
    if (pos < ascii.size() && ascii[pos] == '.') {
        for (++pos; isDigit(pos); ++pos) {
            const char c = ascii[pos];
            if (value.digits.empty() && c == '0') {
                --value.exponent;
            } else if (value.digits.size() < kDigitsKept) {
                value.digits += c;
                --value.exponent;
            } else {
                value.inexact = value.inexact || c != '0';
            }
        }
    }
    if (pos < ascii.size() && (ascii[pos] == 'e' || ascii[pos] == 'E')) {
        ++pos;
        const bool negative = pos < ascii.size() && ascii[pos] == '-';
        if (pos < ascii.size() && (ascii[pos] == '-' || ascii[pos] == '+'))
            ++pos;
        // Far beyond any range that matters, and far from overflowing the sum below.
        constexpr std::int64_t limit = 1'000'000'000'000;
        std::int64_t exponent = 0;
        for (; isDigit(pos); ++pos)
            exponent = std::min(limit, exponent * 10 + (ascii[pos] - '0'));
        value.exponent += negative ? -exponent : exponent;
    }
    value.dropTrailingZeros();
    if (value.digits.empty())
        value.inexact = false;
    return value;
}

// An unsigned integer in base 10⁹, least significant limb first.
class BigDecimal
{
public:
    explicit BigDecimal(std::uint64_t value)
    {
        do {
            m_limbs.push_back(std::uint32_t(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void multiply(std::uint32_t factor) // factor below 2^32: each product fits 64 bits
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            m_limbs.push_back(std::uint32_t(carry % kBase));
            carry /= kBase;
        }
    }

    void multiplyByPower(std::uint32_t base, int exponent, std::uint32_t chunk, int chunkExponent)
    {
        for (; exponent >= chunkExponent; exponent -= chunkExponent)
            multiply(chunk);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= base;
        multiply(rest);
    }

    std::string digits() const
    {
        std::string text = std::to_string(m_limbs.back());
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }

private:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> m_limbs;
};

// The exact decimal expansion of a positive finite double.
Decimal exactDecimal(double value)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    std::uint64_t mantissa = std::uint64_t(std::ldexp(fraction, 53));
    binaryExponent -= 53;
    while (mantissa % 2 == 0) {
        mantissa /= 2;
        ++binaryExponent;
    }
    BigDecimal number(mantissa);
    Decimal result;
    if (binaryExponent >= 0) {
        number.multiplyByPower(2, binaryExponent, 1u << 30, 30);
    } else {
        // m × 2^-n = m × 5^n / 10^n
        number.multiplyByPower(5, -binaryExponent, 1'220'703'125u, 13);
        result.exponent = binaryExponent;
    }
    result.digits = number.digits();
    result.dropTrailingZeros();
    return result;
}

// -1, 0 or 1 as the typed value is below, at or above a positive finite double.
int compare(const Decimal &typed, double value)
{
    if (typed.digits.empty())
        return -1;
    const Decimal exact = exactDecimal(value);
    if (typed.leadingExponent() != exact.leadingExponent())
        return typed.leadingExponent() < exact.leadingExponent() ? -1 : 1;
    const std::size_t length = std::max(typed.digits.size(), exact.digits.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char a = i < typed.digits.size() ? typed.digits[i] : '0';
        const char b = i < exact.digits.size() ? exact.digits[i] : '0';
        if (a != b)
            return a < b ? -1 : 1;
    }
    return typed.inexact ? 1 : 0;
}

bool oddMantissa(float value)
{
    std::uint32_t bits = 0; // no std::bit_cast in libc++ 13
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 1) != 0;
}

// A first guess within a unit or two in the last place, from the leading 19 digits.
float estimate(const Decimal &typed)
{
    const std::size_t taken = std::min<std::size_t>(typed.digits.size(), 19);
    std::uint64_t leading = 0;
    for (std::size_t i = 0; i < taken; ++i)
        leading = leading * 10 + std::uint64_t(typed.digits[i] - '0');
    const std::int64_t exponent = typed.exponent + std::int64_t(typed.digits.size() - taken);
    const double guess = double(leading) * std::pow(10.0, double(exponent));
    return guess >= double(std::numeric_limits<float>::max()) ? std::numeric_limits<float>::max() : float(guess);
}

std::string exponentText(std::int64_t exponent)
{
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return (exponent < 0 ? "e-" : "e+") + digits;
}

} // namespace

std::optional<float> exactNearestSingle(std::string_view ascii)
{
    const Decimal typed = parseAscii(ascii);
    if (typed.digits.empty())
        return 0.0f;
    // 10³⁹ is past the largest single and its half unit; 10⁻⁴⁶ is below half the least one.
    if (typed.leadingExponent() > 38)
        return std::nullopt;
    if (typed.leadingExponent() < -46)
        return 0.0f;

    // Most typed values: up to 7 digits, times or over at most 10¹⁰. Both operands are exact
    // singles, so one single-precision operation rounds the value once, correctly.
    if (typed.digits.size() <= 7 && !typed.inexact && typed.exponent >= -10 && typed.exponent <= 10) {
        constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
        std::uint32_t whole = 0;
        for (char digit : typed.digits)
            whole = whole * 10 + std::uint32_t(digit - '0');
        const float digits = float(whole);
        const float scale = powersOfTen[typed.exponent < 0 ? -typed.exponent : typed.exponent];
        return typed.exponent < 0 ? digits / scale : digits * scale;
    }

    constexpr float largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    float candidate = estimate(typed);
    for (;;) {
        if (candidate > 0) {
            const float below = std::nextafter(candidate, 0.0f);
            const int side = compare(typed, (double(below) + double(candidate)) / 2);
            if (side < 0 || (side == 0 && oddMantissa(candidate))) {
                candidate = below;
                continue;
            }
        }
        // Halfway to the next single; past the largest, halfway to where the next would be.
        const double upperHalf = candidate == largest ? double(largest) + std::ldexp(1.0, 103)
                                                      : (double(candidate) + double(std::nextafter(candidate, infinity))) / 2;
        const int side = compare(typed, upperHalf);
        if (side > 0 || (side == 0 && oddMantissa(candidate))) {
            if (candidate == largest)
                return std::nullopt;
            candidate = std::nextafter(candidate, infinity);
            continue;
        }
        return candidate;
    }
}

std::string exactGeneralFormat(double value, int significantDigits)
{
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return sign + "nan";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0)
        return sign + "0";

    const std::size_t precision = std::size_t(std::max(significantDigits, 1));
    const Decimal exact = exactDecimal(std::fabs(value));
    std::int64_t exponent = exact.leadingExponent();
    std::string digits = exact.digits;
    if (digits.size() > precision) {
        const char first = digits[precision];
        const bool restNonZero = digits.find_first_not_of('0', precision + 1) != std::string::npos;
        const bool lastOdd = (digits[precision - 1] - '0') % 2 != 0;
        const bool up = first > '5' || (first == '5' && (restNonZero || lastOdd));
        digits.resize(precision);
        if (up) {
            std::size_t i = precision;
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(0, 1, '1');
                digits.pop_back();
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    std::string text = sign;
    if (exponent >= -4 && exponent < std::int64_t(precision)) {
        if (exponent < 0) {
            text += "0.";
            text.append(std::size_t(-exponent - 1), '0');
            text += digits;
        } else {
            const std::size_t integerDigits = std::size_t(exponent) + 1;
            if (digits.size() <= integerDigits) {
                text += digits;
                text.append(integerDigits - digits.size(), '0');
            } else {
                text.append(digits, 0, integerDigits);
                text += '.';
                text.append(digits, integerDigits);
            }
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponentText(exponent);
    }
    return text;
}

#ifdef __cpp_lib_to_chars
std::optional<float> libraryNearestSingle(std::string_view ascii)
{
    float value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (parseAscii(ascii).leadingExponent() >= 0)
            return std::nullopt;
        return 0.0f; // too small for single precision: zero, as the hardware would give
    }
    return value;
}

std::string libraryGeneralFormat(double value, int significantDigits)
{
    std::array<char, 512> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significantDigits);
    if (result.ec != std::errc())
        return exactGeneralFormat(value, significantDigits);
    return std::string(buffer.data(), result.ptr);
}
#endif

bool usesLibraryConversions()
{
#ifdef BEAM_USE_LIBRARY_CONVERSIONS
    return true;
#else
    return false;
#endif
}

std::optional<float> nearestSingle(std::string_view ascii)
{
#ifdef BEAM_USE_LIBRARY_CONVERSIONS
    return libraryNearestSingle(ascii);
#else
    return exactNearestSingle(ascii);
#endif
}

std::string generalFormat(double value, int significantDigits)
{
#ifdef BEAM_USE_LIBRARY_CONVERSIONS
    return libraryGeneralFormat(value, significantDigits);
#else
    return exactGeneralFormat(value, significantDigits);
#endif
}

} // namespace decimal
