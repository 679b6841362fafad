// One walk over the text for each use: reading a design value builds its ASCII form as it goes,
// which the exact conversions then take; finding a number within text only measures it.
#include "number_grammar.h"

#include "number_characters.h"
#include "utf16.h"

NumberGrammar::NumberGrammar(std::u16string_view text, const ReadingSymbols &symbols)
    : m_text(text)
    , m_symbols(symbols)
{
}

std::size_t NumberGrammar::symbolAt(std::size_t at, std::u16string_view symbol) const
{
    if (symbol.empty() || at > m_text.size() || m_text.substr(at).substr(0, symbol.size()) != symbol)
        return 0;
    return symbol.size();
}

std::size_t NumberGrammar::digitAt(std::size_t at) const
{
    if (at >= m_text.size())
        return 0;
    const Utf16::Character character = Utf16::characterAt(m_text, at);
    return m_symbols.digitValue(character.value) >= 0 ? character.length : 0;
}

// The locale's signs or ASCII's; `negative` tells a minus from a plus.
std::size_t NumberGrammar::signAt(std::size_t at, bool *negative) const
{
    std::size_t length = 0;
    bool minus = true;
    if (!(length = symbolAt(at, m_symbols.minus)) && !(length = symbolAt(at, u"-"))) {
        minus = false;
        if (!(length = symbolAt(at, m_symbols.plus)))
            length = symbolAt(at, u"+");
    }
    if (negative)
        *negative = length && minus;
    return length;
}

std::size_t NumberGrammar::decimalAt(std::size_t at) const
{
    if (const std::size_t length = symbolAt(at, m_symbols.decimal))
        return length;
    for (const std::u16string &other : m_symbols.otherDecimals)
        if (const std::size_t length = symbolAt(at, other))
            return length;
    return 0;
}

std::size_t NumberGrammar::groupAt(std::size_t at) const
{
    return symbolAt(at, m_symbols.group);
}

bool NumberGrammar::exponentMarkAt(std::size_t at) const
{
    return at < m_text.size() && (m_text[at] == u'e' || m_text[at] == u'E');
}

std::size_t NumberGrammar::takeDigits(std::size_t &at, std::string &ascii, std::size_t most) const
{
    std::size_t count = 0;
    for (std::size_t length; count != most && (length = digitAt(at)); ++count) {
        ascii += char('0' + m_symbols.digitValue(Utf16::characterAt(m_text, at).value));
        at += length;
    }
    return count;
}

std::optional<NumberGrammar::Reading> NumberGrammar::readWhole() const
{
    Reading reading{false, {}};
    std::size_t at = signAt(0, &reading.negative);
    // Digits in groups: a first group of one to three digits, then groups of exactly three,
    // each after the locale's grouping separator. Without separators any number of digits.
    std::size_t integerDigits = takeDigits(at, reading.ascii);
    if (integerDigits >= 1 && integerDigits <= 3) {
        while (const std::size_t group = groupAt(at)) {
            at += group;
            if (takeDigits(at, reading.ascii, 3) != 3 || digitAt(at))
                return std::nullopt;
            integerDigits += 3;
        }
    }
    std::size_t fractionDigits = 0;
    if (const std::size_t decimal = decimalAt(at)) {
        at += decimal;
        reading.ascii += '.';
        fractionDigits = takeDigits(at, reading.ascii);
    }
    if (integerDigits == 0 && fractionDigits == 0)
        return std::nullopt;
    if (exponentMarkAt(at)) {
        bool negativeExponent = false;
        at += 1 + signAt(at + 1, &negativeExponent);
        reading.ascii += negativeExponent ? "e-" : "e";
        if (takeDigits(at, reading.ascii) == 0)
            return std::nullopt;
    }
    if (at != m_text.size())
        return std::nullopt;
    return reading;
}

std::size_t NumberGrammar::digitsEnd(std::size_t at) const
{
    while (const std::size_t length = digitAt(at))
        at += length;
    return at;
}

// Digits with separators between them, a decimal separator before or after them included.
std::size_t NumberGrammar::mantissaEnd(std::size_t at) const
{
    if (!digitAt(at)) {
        const std::size_t decimal = decimalAt(at);
        if (!decimal || !digitAt(at + decimal))
            return npos;
        at += decimal;
    }
    for (;;) {
        at = digitsEnd(at);
        std::size_t separator = decimalAt(at);
        if (!separator)
            separator = groupAt(at);
        if (!separator)
            return at;
        if (digitAt(at + separator)) {
            at += separator;
            continue;
        }
        // "5." is a number too, where a blank or the end follows.
        const std::size_t decimal = decimalAt(at);
        if (decimal && (at + decimal == m_text.size() || NumberCharacters::isBlank(m_text[at + decimal])))
            at += decimal;
        return at;
    }
}

std::size_t NumberGrammar::numberEnd(std::size_t start) const
{
    std::size_t at = start;
    // A sign belongs to the number where digits, or a decimal separator and a digit, follow it.
    if (const std::size_t sign = signAt(at)) {
        const std::size_t decimal = decimalAt(at + sign);
        if (digitAt(at + sign) || (decimal && digitAt(at + sign + decimal)))
            at += sign;
    }
    at = mantissaEnd(at);
    if (at == npos)
        return npos;
    if (exponentMarkAt(at)) {
        const std::size_t exponent = at + 1 + signAt(at + 1);
        if (const std::size_t digits = digitsEnd(exponent); digits > exponent)
            at = digits;
    }
    return at;
}
