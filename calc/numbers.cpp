// Locale-aware reading and writing of design numbers. The arithmetic of the conversions is
// exact and independent of the C library's locale (decimal_conversion); this file only maps the
// locale's symbols and digits to and from the plain ASCII form.
#include "numbers.h"

#include "decimal_conversion.h"
#include "number_characters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace {

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::u16string_view trimmed(std::u16string_view text)
{
    using NumberCharacters::isBlank;
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads a number of the grammar
//   [sign] digits [group digits]... [decimal [digits]] [(E|e) [sign] digits]
// from a text with its surrounding blanks already removed, and produces the ASCII form of its
// magnitude.
class NumberScanner
{
public:
    NumberScanner(std::u16string_view text, const ReadingSymbols &symbols)
        : m_text(text)
        , m_symbols(symbols)
    {
    }

    bool scan()
    {
        m_negative = takeSign();
        if (!takeIntegerPart())
            return false;
        if (takeDecimalSeparator()) {
            m_ascii += '.';
            m_fractionDigits = takeDigits();
        }
        if (m_integerDigits == 0 && m_fractionDigits == 0)
            return false;
        if (takeAnyOf(u"eE")) {
            m_ascii += takeSign() ? "e-" : "e";
            if (takeDigits() == 0)
                return false;
        }
        return m_pos == m_text.size();
    }

    bool negative() const { return m_negative; }
    const std::string &ascii() const { return m_ascii; }

private:
    bool take(std::u16string_view symbol)
    {
        if (symbol.empty() || m_text.substr(m_pos).substr(0, symbol.size()) != symbol)
            return false;
        m_pos += symbol.size();
        return true;
    }

    bool takeAnyOf(std::u16string_view characters)
    {
        if (m_pos < m_text.size() && characters.find(m_text[m_pos]) != std::u16string_view::npos) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool takeDecimalSeparator()
    {
        return take(m_symbols.decimal)
               || std::any_of(m_symbols.otherDecimals.begin(), m_symbols.otherDecimals.end(),
                              [this](const std::u16string &symbol) { return take(symbol); });
    }

    // True for a minus sign; a plus sign or no sign gives false.
    bool takeSign()
    {
        if (take(m_symbols.minus) || takeAnyOf(u"-"))
            return true;
        if (!take(m_symbols.plus))
            takeAnyOf(u"+");
        return false;
    }

    // The value of the digit at the current position, or -1; sets the digit's length in code units.
    int peekDigit(std::size_t *length) const
    {
        if (m_pos >= m_text.size())
            return -1;
        char32_t c = m_text[m_pos];
        *length = 1;
        if (isHighSurrogate(m_text[m_pos]) && m_pos + 1 < m_text.size() && isLowSurrogate(m_text[m_pos + 1])) {
            c = 0x10000 + ((char32_t(m_text[m_pos]) - 0xD800) << 10) + (char32_t(m_text[m_pos + 1]) - 0xDC00);
            *length = 2;
        }
        return m_symbols.digitValue(c);
    }

    int takeDigits(int most = -1)
    {
        int count = 0;
        std::size_t length = 0;
        for (int digit; count != most && (digit = peekDigit(&length)) >= 0; ++count) {
            m_ascii += char('0' + digit);
            m_pos += length;
        }
        return count;
    }

    // Digits in groups: a first group of one to three digits, then groups of exactly three,
    // each after the locale's grouping separator. Without separators any number of digits.
    bool takeIntegerPart()
    {
        m_integerDigits = takeDigits();
        if (m_integerDigits == 0 || m_integerDigits > 3)
            return true;
        std::size_t length = 0;
        while (take(m_symbols.group)) {
            if (takeDigits(3) != 3 || peekDigit(&length) >= 0)
                return false;
            m_integerDigits += 3;
        }
        return true;
    }

    std::u16string_view m_text;
    const ReadingSymbols &m_symbols;
    std::size_t m_pos = 0;
    std::string m_ascii;
    bool m_negative = false;
    int m_integerDigits = 0;
    int m_fractionDigits = 0;
};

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
        if (NumberScanner(text, otherSettings).scan())
            return true;
    }
    return false;
}

void appendCodePoint(std::u16string &text, char32_t c)
{
    if (c < 0x10000) {
        text += char16_t(c);
    } else {
        text += char16_t(0xD800 + ((c - 0x10000) >> 10));
        text += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

// Writes an ASCII number of the forms decimal::generalFormat produces ("-12.5", "1e+20") with
// the locale's symbols and digits.
std::u16string localized(std::string_view ascii, const LocaleSymbols &symbols)
{
    std::u16string text;
    text.reserve(ascii.size() + 5);
    for (char c : ascii) {
        if (c >= '0' && c <= '9')
            appendCodePoint(text, symbols.zero + char32_t(c - '0'));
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
    NumberScanner scanner(number, reading);
    if (!scanner.scan()) {
        const ErrorReason reason =
            readsWithOtherDecimalMark(number, reading) ? ErrorReason::OtherDecimalMark : ErrorReason::NotANumber;
        return CalculationError{ErrorKind::TypeMismatch, reason, std::nullopt};
    }
    const std::optional<float> magnitude = decimal::nearestSingle(scanner.ascii());
    if (!magnitude)
        return CalculationError{ErrorKind::Overflow, ErrorReason::TooLarge, std::nullopt};
    return scanner.negative() ? -*magnitude : *magnitude;
}

bool isNonZeroNumber(std::u16string_view text, const LocaleSymbols &symbols)
{
    const ReadingSymbols reading(symbols);
    NumberScanner scanner(trimmed(text), reading);
    if (!scanner.scan())
        return false;
    const std::string &ascii = scanner.ascii();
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
