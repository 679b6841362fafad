// The numbers are found by one pass over the text, with the symbols the calculation reads; the
// toolkit's own word stops (QTextLayout's SkipWords, as QLineEdit moves) are kept everywhere
// else and only moved off the inside of a number.
#include "number_words.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace {

// The symbols a number may be written with, as the calculation reads them (ReadingSymbols), in
// the toolkit's strings.
struct WordSymbols
{
    explicit WordSymbols(const LocaleSymbols &locale)
        : reading(locale)
        , group(QString::fromStdU16String(reading.group))
    {
        decimals.append(QString::fromStdU16String(reading.decimal));
        for (const std::u16string &other : reading.otherDecimals)
            if (!other.empty())
                decimals.append(QString::fromStdU16String(other));
        signs = {QString::fromStdU16String(reading.minus), QString::fromStdU16String(reading.plus), QStringLiteral("-"),
                 QStringLiteral("+")};
    }

    ReadingSymbols reading;
    QList<QString> decimals;
    QString group;
    QList<QString> signs;
};

class NumberScanner
{
public:
    NumberScanner(QStringView text, const WordSymbols &symbols)
        : m_text(text)
        , m_symbols(symbols)
    {
    }

    // The end of the number that starts at `start`, or -1. A number stands alone: no letter or
    // digit joins it on either side, so "cm4" and "5m" keep the toolkit's words.
    qsizetype numberEnd(qsizetype start) const
    {
        if (start > 0 && joins(m_text[start - 1]))
            return -1;
        qsizetype at = start;
        if (const qsizetype sign = symbolAt(at, m_symbols.signs); sign && startsDigits(at + sign))
            at += sign;
        at = mantissaEnd(at);
        if (at < 0)
            return -1;
        if (at < m_text.size() && (m_text[at] == u'e' || m_text[at] == u'E')) {
            qsizetype exponent = at + 1;
            exponent += symbolAt(exponent, m_symbols.signs);
            if (const qsizetype digits = digitsEnd(exponent); digits > exponent)
                at = digits;
        }
        // Nor does a sign that the locale does not write with digits ("1٬234" in the C locale).
        if (at < m_text.size()
            && (joins(m_text[at]) || (at + 1 < m_text.size() && m_text[at].isPunct() && digitAt(at + 1))))
            return -1;
        return at;
    }

private:
    static bool joins(QChar c) { return c.isLetterOrNumber() || c.isMark(); }

    // The length of the digit at `at`, or 0.
    qsizetype digitAt(qsizetype at) const
    {
        if (at >= m_text.size())
            return 0;
        char32_t c = m_text[at].unicode();
        qsizetype length = 1;
        if (m_text[at].isHighSurrogate() && at + 1 < m_text.size() && m_text[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(m_text[at], m_text[at + 1]);
            length = 2;
        }
        return m_symbols.reading.digitValue(c) >= 0 ? length : 0;
    }

    qsizetype digitsEnd(qsizetype at) const
    {
        while (const qsizetype length = digitAt(at))
            at += length;
        return at;
    }

    // The length of the first of `symbols` that stands at `at`, or 0.
    qsizetype symbolAt(qsizetype at, const QList<QString> &symbols) const
    {
        for (const QString &symbol : symbols)
            if (!symbol.isEmpty() && m_text.sliced(at).startsWith(symbol))
                return symbol.size();
        return 0;
    }

    qsizetype separatorAt(qsizetype at) const
    {
        if (const qsizetype decimal = symbolAt(at, m_symbols.decimals))
            return decimal;
        return m_symbols.group.isEmpty() ? 0 : symbolAt(at, {m_symbols.group});
    }

    // Digits, or a decimal separator then digits.
    bool startsDigits(qsizetype at) const
    {
        if (digitAt(at))
            return true;
        const qsizetype decimal = symbolAt(at, m_symbols.decimals);
        return decimal && digitAt(at + decimal);
    }

    // Digits with separators between them, a decimal separator before or after them included;
    // -1 without a digit.
    qsizetype mantissaEnd(qsizetype at) const
    {
        if (!digitAt(at)) {
            const qsizetype decimal = symbolAt(at, m_symbols.decimals);
            if (!decimal || !digitAt(at + decimal))
                return -1;
            at += decimal;
        }
        for (;;) {
            at = digitsEnd(at);
            const qsizetype separator = separatorAt(at);
            if (!separator)
                return at;
            if (digitAt(at + separator)) {
                at += separator;
                continue;
            }
            // "5." is a number too, where a blank or the end follows.
            const qsizetype decimal = symbolAt(at, m_symbols.decimals);
            if (decimal && (at + decimal == m_text.size() || m_text[at + decimal].isSpace()))
                at += decimal;
            return at;
        }
    }

    QStringView m_text;
    const WordSymbols &m_symbols;
};

} // namespace

NumberWords::NumberWords(const QString &text, const LocaleSymbols &symbols)
    : m_text(text)
    , m_layout(text)
{
    const WordSymbols wordSymbols(symbols);
    const NumberScanner scanner(m_text, wordSymbols);
    for (qsizetype at = 0; at < m_text.size();) {
        const qsizetype end = scanner.numberEnd(at);
        if (end > at) {
            m_numbers.append({int(at), int(end)});
            at = end;
        } else {
            ++at;
        }
    }
}

QList<std::pair<int, int>>::const_iterator NumberWords::numberAt(int position, bool strictlyInside) const
{
    const auto after = std::upper_bound(m_numbers.cbegin(), m_numbers.cend(), position,
                                        [](int position, const auto &number) { return position < number.first; });
    if (after == m_numbers.cbegin())
        return m_numbers.cend();
    const auto number = std::prev(after);
    const bool holds = position < number->second && (position > number->first || !strictlyInside);
    return holds ? number : m_numbers.cend();
}

int NumberWords::nextWordStart(int position) const
{
    const int length = int(m_text.size());
    if (position >= length)
        return length;
    int next = 0;
    if (const auto number = numberAt(position, false); number != m_numbers.cend()) {
        next = number->second;
        while (next < length && m_text[next].isSpace())
            ++next;
    } else {
        next = m_layout.nextCursorPosition(position, QTextLayout::SkipWords);
        if (const auto inside = numberAt(next, true); inside != m_numbers.cend())
            next = inside->first;
    }
    return std::max(next, position + 1);
}

int NumberWords::previousWordStart(int position) const
{
    if (position <= 0)
        return 0;
    int previous = m_layout.previousCursorPosition(std::min(position, int(m_text.size())), QTextLayout::SkipWords);
    if (const auto inside = numberAt(previous, true); inside != m_numbers.cend())
        previous = inside->first;
    return std::min(previous, position - 1);
}

std::pair<int, int> NumberWords::wholeNumbers(int start, int end) const
{
    for (const auto &[first, last] : m_numbers) {
        const bool touches = first < end && start < last;
        if (touches) {
            start = std::min(start, first);
            end = std::max(end, last);
        }
    }
    return {start, end};
}

QList<int> NumberWords::wordStarts() const
{
    QList<int> starts;
    const int length = int(m_text.size());
    for (int at = 0; at < length; at = nextWordStart(at))
        starts.append(at);
    return starts;
}
