// A result text reads as [minus] digits [separator digits] [e sign digits] unit, with the
// locale's symbols and digits, as resultText writes it; the letter e stays ASCII there.
#include "result_cut.h"

#include "utf16.h"

#include <algorithm>

namespace {

constexpr char16_t kEllipsis = u'\u2026';

// Removes `prefix` from the start of `text`, where it is there (an empty one never is).
bool take(std::u16string_view &text, std::u16string_view prefix)
{
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Removes the locale's digits at the start of `text`, and gives them one to an element: a
// locale's digits may lie outside the 16-bit plane, as pairs of surrogates.
std::vector<std::u16string> takeDigits(std::u16string_view &text, char32_t zero)
{
    std::vector<std::u16string> digits;
    while (!text.empty()) {
        const auto [c, length] = Utf16::characterAt(text, 0);
        if (c < zero || c > zero + 9)
            break;
        digits.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return digits;
}

std::u16string localDigit(int value, char32_t zero)
{
    std::u16string digit;
    Utf16::append(digit, zero + char32_t(value));
    return digit;
}

// A positive exponent as the results write one: a sign and at least two digits.
std::u16string exponentText(std::size_t exponent, const LocaleSymbols &symbols)
{
    std::u16string digits;
    for (int count = 0; exponent > 0 || count < 2; exponent /= 10, ++count)
        digits.insert(0, localDigit(int(exponent % 10), symbols.zero));
    return u'e' + symbols.plus + digits;
}

std::u16string joined(const std::vector<std::u16string> &digits)
{
    std::u16string text;
    for (const std::u16string &digit : digits)
        text += digit;
    return text;
}

} // namespace

std::u16string ResultCut::CutForm::text(std::size_t kept) const
{
    kept = std::min(kept, digits.size());
    std::u16string shown = head;
    if (kept > 0)
        shown += separator;
    for (std::size_t i = 0; i < kept; ++i)
        shown += digits[i];
    if (kept < digits.size())
        shown += kEllipsis;
    return shown + tail;
}

std::vector<ResultCut::CutForm> ResultCut::cutForms(std::u16string_view text, const LocaleSymbols &symbols)
{
    std::u16string_view rest = text;
    const std::u16string sign = take(rest, symbols.minus) ? symbols.minus : std::u16string();
    const std::vector<std::u16string> integer = takeDigits(rest, symbols.zero);
    if (integer.empty())
        return {};
    std::vector<std::u16string> fraction;
    if (take(rest, symbols.decimal)) {
        fraction = takeDigits(rest, symbols.zero);
        if (fraction.empty())
            return {};
    }
    std::u16string_view exponent;
    if (rest.starts_with(u'e')) {
        std::u16string_view afterE = rest.substr(1);
        if (!take(afterE, symbols.plus))
            take(afterE, symbols.minus);
        if (takeDigits(afterE, symbols.zero).empty())
            return {};
        exponent = rest.substr(0, rest.size() - afterE.size());
        rest = afterE;
    }
    const std::u16string_view unit = rest;
    if (!unit.empty() && unit.front() != u' ')
        return {};

    std::vector<CutForm> forms;
    forms.push_back(
        {sign + joined(integer), symbols.decimal, fraction, std::u16string(exponent) + std::u16string(unit)});
    // The integer digits stay whole; where they are too many, the magnitude goes to an exponent.
    const std::u16string zero = localDigit(0, symbols.zero);
    if (exponent.empty() && integer.size() > 1 && integer.front() != zero) {
        std::vector<std::u16string> digits(integer.begin() + 1, integer.end());
        digits.insert(digits.end(), fraction.begin(), fraction.end());
        while (!digits.empty() && digits.back() == zero)
            digits.pop_back();
        forms.push_back({sign + integer.front(), symbols.decimal, digits,
                         exponentText(integer.size() - 1, symbols) + std::u16string(unit)});
    }
    return forms;
}
