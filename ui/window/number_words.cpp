// The numbers are found by one pass over the text, with the calculation's grammar of numbers
// (number_grammar.h); the toolkit's own word stops (QTextLayout's SkipWords, as QLineEdit moves) are kept everywhere
// else and only moved off the inside of a number.
#include "number_words.h"

#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

bool joins(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

NumberWords::NumberWords(const QString &text, const LocaleSymbols &symbols)
    : m_text(text)
    , m_layout(text)
{
    const ReadingSymbols reading(symbols);
    const NumberGrammar grammar(std::u16string_view(QStringView(m_text).utf16(), std::size_t(m_text.size())), reading);
    for (qsizetype at = 0; at < m_text.size();) {
        const qsizetype end = numberEnd(grammar, at);
        if (end > at) {
            m_numbers.append({int(at), int(end)});
            at = end;
        } else {
            ++at;
        }
    }
}

// A number stands alone: no letter or digit joins it on either side, so "cm4" and "5m" keep the
// toolkit's words. Nor does a sign that the locale does not write with digits ("1٬234" in the C
// locale).
qsizetype NumberWords::numberEnd(const NumberGrammar &grammar, qsizetype start) const
{
    if (start > 0 && joins(m_text[start - 1]))
        return -1;
    const std::size_t end = grammar.numberEnd(std::size_t(start));
    if (end == NumberGrammar::npos)
        return -1;
    const qsizetype at = qsizetype(end);
    if (at < m_text.size()
        && (joins(m_text[at]) || (at + 1 < m_text.size() && m_text[at].isPunct() && grammar.digitAt(end + 1))))
        return -1;
    return at;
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
