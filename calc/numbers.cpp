// Locale-aware reading and writing of design numbers. The arithmetic of the conversions is
// exact and independent of the C library's locale (decimal_conversion); this file only maps the
// locale's symbols and digits to and from the plain ASCII form.
#include "numbers.h"

#include "decimal_conversion.h"
#include "number_characters.h"
#include "number_grammar.h"
#include "utf16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace {

std::u16string_view trimmed(std::u16string_view text)
{
    using NumberCharacters::isBlank;
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The decimal marks that users' settings give, here or elsewhere: "٫" and "/" are Persian
// users', "." and "," nearly everyone else's.
constexpr std::u16string_view kDecimalMarks[] = {u".", u",", {&NumberCharacters::kArabicDecimalSeparator, 1}, u"/"};

// Whether a text that is not a number with the user's symbols is one with another decimal mark,
// typed for other settings: with that mark as its decimal separator, and the user's own
// decimal separator as the digits' grouping where the user's grouping is that mark ("1.234,5"
// where the user writes 1,234.5).
bool readsWithOtherDecimalMark(std::u16string_view text, const ReadingSymbols &symbols)
{
    for (std::u16string_view mark : kDecimalMarks) {
        const auto &others = symbols.otherDecimals;
        if (mark == symbols.decimal || std::find(others.begin(), others.end(), mark) != others.end())
            continue;
        ReadingSymbols otherSettings = symbols;
        otherSettings.decimal = mark;
        otherSettings.otherDecimals = {};
        if (otherSettings.group == mark)
            otherSettings.group = symbols.decimal;
        if (NumberGrammar(text, otherSettings).readWhole())
            return true;
    }
    return false;
}

// Writes an ASCII number of the forms decimal::generalFormat produces ("-12.5", "1e+20") with
// the locale's symbols and digits.
std::u16string localized(std::string_view ascii, const LocaleSymbols &symbols)
{
    std::u16string text;
    text.reserve(ascii.size() + 5);
    for (char c : ascii) {
        if (c >= '0' && c <= '9')
            Utf16::append(text, symbols.zero + char32_t(c - '0'));
        else if (c == '.')
            text += symbols.decimal;
        else if (c == '-')
            text += symbols.minus;
        else if (c == '+')
            text += symbols.plus;
        else
            text += char16_t(c);
    }
    return text;
}

std::u16string formatResult(double value, int significantDigits, const LocaleSymbols &symbols)
{
    // A zero left by a negative moment of inertia is shown as plain 0.
    if (value == 0)
        value = 0;
    return localized(decimal::generalFormat(value, significantDigits), symbols) + u" cm";
}

} // namespace

Checked<float> readDesignValue(std::u16string_view text, const LocaleSymbols &symbols)
{
    const std::u16string_view number = trimmed(text);
    if (number.empty())
        return CalculationError{ErrorKind::TypeMismatch, ErrorReason::Empty, std::nullopt};
    const ReadingSymbols reading(symbols);
    const std::optional<NumberGrammar::Reading> read = NumberGrammar(number, reading).readWhole();
    if (!read) {
        const ErrorReason reason =
            readsWithOtherDecimalMark(number, reading) ? ErrorReason::OtherDecimalMark : ErrorReason::NotANumber;
        return CalculationError{ErrorKind::TypeMismatch, reason, std::nullopt};
    }
    const std::optional<float> magnitude = decimal::nearestSingle(read->ascii);
    if (!magnitude)
        return CalculationError{ErrorKind::Overflow, ErrorReason::TooLarge, std::nullopt};
    return read->negative ? -*magnitude : *magnitude;
}

bool isNonZeroNumber(std::u16string_view text, const LocaleSymbols &symbols)
{
    const ReadingSymbols reading(symbols);
    const std::optional<NumberGrammar::Reading> read = NumberGrammar(trimmed(text), reading).readWhole();
    if (!read)
        return false;
    const std::string &ascii = read->ascii;
    const std::string_view digits = std::string_view(ascii).substr(0, ascii.find('e'));
    return digits.find_first_of("123456789") != std::string_view::npos;
}

double power(double base, double exponent)
{
    return std::pow(base, exponent);
}

double roundToHundredths(double value)
{
    // nearbyint rounds ties to even in the default rounding mode, which nothing here changes.
    return std::nearbyint(value * 100.0) / 100.0;
}

float roundToHundredths(float value)
{
    return float(roundToHundredths(double(value)));
}

std::u16string resultText(double value, const LocaleSymbols &symbols)
{
    return formatResult(value, 15, symbols);
}

std::u16string resultText(float value, const LocaleSymbols &symbols)
{
    return formatResult(double(value), 7, symbols);
}

std::u16string practicalLimitText()
{
    return u" 2.5  cm";
}
