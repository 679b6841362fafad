// Locale-aware reading and writing of design numbers. The arithmetic of the conversions is
// done by <charconv>, which is exact and independent of the C library's locale (Qt sets that
// from the environment at start-up); this file only maps the locale's symbols and digits to
// and from the plain ASCII form.
#include "numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr char16_t kArabicDecimal = u'\u066B'; // ٫, the momayyez

// The symbols a locale uses for numbers. Digits other than the locale's own are accepted on
// input too: Persian and Arabic-Indic digits come from the keyboards our users type with.
// So are their decimal keys: a Persian keyboard types "٫" on Shift+3 but "." on its keypad,
// and the system's own Persian locale writes ".", so where the locale writes "٫" a "." is
// read as the decimal separator too, and "٫" is one in every locale.
struct NumberSymbols
{
    explicit NumberSymbols(const QLocale &locale)
        : decimal(locale.decimalPoint())
        , group(locale.groupSeparator())
        , minus(locale.negativeSign())
        , plus(locale.positiveSign())
        , zero(QStringView(locale.zeroDigit()).toUcs4().value(0, U'0'))
    {
        if (decimal == QChar(kArabicDecimal))
            otherDecimal = QStringLiteral(".");
        else
            otherDecimal = QChar(kArabicDecimal);
        if (group == otherDecimal)
            group.clear();
    }

    QString decimal;
    QString otherDecimal; // read as a decimal separator too, never written
    QString group;
    QString minus;
    QString plus;
    char32_t zero;
};

constexpr std::array<char32_t, 3> kAlwaysAcceptedZeros = {U'0', U'\u06F0', U'\u0660'};

// Reads a number of the grammar
//   [sign] digits [group digits]... [decimal [digits]] [(E|e) [sign] digits]
// from a text with its surrounding blanks already removed, and produces its ASCII form.
class NumberScanner
{
public:
    NumberScanner(QStringView text, const NumberSymbols &symbols)
        : m_text(text)
        , m_symbols(symbols)
    {
    }

    bool scan()
    {
        m_negative = takeSign();
        if (!takeIntegerPart())
            return false;
        if (take(m_symbols.decimal) || take(m_symbols.otherDecimal)) {
            m_ascii += '.';
            m_fractionDigits = takeDigits();
        }
        if (m_integerDigits == 0 && m_fractionDigits == 0)
            return false;
        if (takeAnyOf(u"eE")) {
            const bool negativeExponent = takeSign();
            m_ascii += negativeExponent ? "e-" : "e";
            const qsizetype exponentStart = m_ascii.size();
            if (takeDigits() == 0)
                return false;
            m_exponent = saturatedExponent(std::string_view(m_ascii).substr(exponentStart), negativeExponent);
        }
        return m_pos == m_text.size();
    }

    bool negative() const { return m_negative; }
    const std::string &ascii() const { return m_ascii; }

    // The power of ten of the leading non-zero digit; only consulted for a magnitude that
    // <charconv> found out of range, to tell overflow from underflow.
    std::int64_t decimalMagnitude() const
    {
        const std::size_t firstNonZero = m_ascii.find_first_of("123456789");
        const std::size_t point = std::min(m_ascii.find_first_of(".e"), m_ascii.size());
        if (firstNonZero < point)
            return m_exponent + std::int64_t(point - firstNonZero) - 1;
        return m_exponent - std::int64_t(firstNonZero - point);
    }

private:
    static std::int64_t saturatedExponent(std::string_view digits, bool negative)
    {
        constexpr std::int64_t limit = 1'000'000'000;
        std::int64_t value = 0;
        for (char c : digits)
            value = std::min(limit, value * 10 + (c - '0'));
        return negative ? -value : value;
    }

    bool take(QStringView symbol)
    {
        if (symbol.isEmpty() || !m_text.sliced(m_pos).startsWith(symbol))
            return false;
        m_pos += symbol.size();
        return true;
    }

    bool takeAnyOf(QStringView characters)
    {
        if (m_pos < m_text.size() && characters.contains(m_text[m_pos])) {
            ++m_pos;
            return true;
        }
        return false;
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
    int peekDigit(qsizetype *length) const
    {
        if (m_pos >= m_text.size())
            return -1;
        char32_t c = m_text[m_pos].unicode();
        *length = 1;
        if (QChar::isHighSurrogate(c) && m_pos + 1 < m_text.size() && m_text[m_pos + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(m_text[m_pos], m_text[m_pos + 1]);
            *length = 2;
        }
        for (char32_t zero : kAlwaysAcceptedZeros) {
            if (c >= zero && c <= zero + 9)
                return int(c - zero);
        }
        if (c >= m_symbols.zero && c <= m_symbols.zero + 9)
            return int(c - m_symbols.zero);
        return -1;
    }

    int takeDigits(int most = -1)
    {
        int count = 0;
        qsizetype length = 0;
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
        qsizetype length = 0;
        while (take(m_symbols.group)) {
            if (takeDigits(3) != 3 || peekDigit(&length) >= 0)
                return false;
            m_integerDigits += 3;
        }
        return true;
    }

    QStringView m_text;
    const NumberSymbols &m_symbols;
    qsizetype m_pos = 0;
    std::string m_ascii;
    bool m_negative = false;
    int m_integerDigits = 0;
    int m_fractionDigits = 0;
    std::int64_t m_exponent = 0;
};

// Writes an ASCII number of the forms <charconv> produces ("-12.5", "1e+20") with the locale's
// symbols and digits.
QString localized(std::string_view ascii, const QLocale &locale)
{
    const NumberSymbols symbols(locale);
    QString text;
    text.reserve(qsizetype(ascii.size()) + 2);
    for (char c : ascii) {
        if (c >= '0' && c <= '9')
            text += QStringView(QChar::fromUcs4(symbols.zero + char32_t(c - '0')));
        else if (c == '.')
            text += symbols.decimal;
        else if (c == '-')
            text += symbols.minus;
        else if (c == '+')
            text += symbols.plus;
        else
            text += QLatin1Char(c);
    }
    return text;
}

template<typename Real>
QString formatResult(Real value, int significantDigits, const QLocale &locale)
{
    // A zero left by a negative moment of inertia is shown as plain 0.
    if (value == 0)
        value = 0;
    std::array<char, 64> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, significantDigits).ptr;
    return localized(std::string_view(buffer.data(), std::size_t(end - buffer.data())), locale)
           + QStringLiteral(" cm");
}

} // namespace

QString errorKindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::TypeMismatch:
        return QStringLiteral("Type mismatch");
    case ErrorKind::Overflow:
        return QStringLiteral("Overflow");
    case ErrorKind::DivisionByZero:
        return QStringLiteral("Division by zero");
    case ErrorKind::InvalidOperation:
        return QStringLiteral("Invalid operation");
    }
    return {};
}

CalculationError::CalculationError(ErrorKind kind)
    : std::runtime_error(errorKindName(kind).toStdString())
    , m_kind(kind)
{
}

float readDesignValue(const QString &text, const QLocale &locale)
{
    const NumberSymbols symbols(locale);
    NumberScanner scanner(QStringView(text).trimmed(), symbols);
    if (!scanner.scan())
        throw CalculationError(ErrorKind::TypeMismatch);

    const std::string &ascii = scanner.ascii();
    float magnitude = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        if (scanner.decimalMagnitude() >= 0)
            throw CalculationError(ErrorKind::Overflow);
        magnitude = 0; // too small for single precision: zero, as the hardware would give
    } else if (error != std::errc() || end != ascii.data() + ascii.size()) {
        throw CalculationError(ErrorKind::TypeMismatch);
    }
    return scanner.negative() ? -magnitude : magnitude;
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

QString resultText(double value, const QLocale &locale)
{
    return formatResult(value, 15, locale);
}

QString resultText(float value, const QLocale &locale)
{
    return formatResult(value, 7, locale);
}

QString practicalLimitText()
{
    return QStringLiteral(" 2.5  cm");
}
