/*
 * Widens a locale's symbols into the set accepted when reading numbers, settling in the
 * constructor which marks count as decimal separators so that none of the added ones also groups
 * digits.
 */
#include "locale_symbols.h"

#include "number_characters.h"

#include <algorithm>
#include <string_view>

using NumberCharacters::kArabicDecimalSeparator;

ReadingSymbols::ReadingSymbols(const LocaleSymbols &locale)
    : decimal(locale.decimal)
    , group(locale.group)
    , minus(locale.minus)
    , plus(locale.plus)
    , zero(locale.zero)
{
    if (decimal != std::u16string_view(&kArabicDecimalSeparator, 1))
        otherDecimals[0] = std::u16string(1, kArabicDecimalSeparator);
    if (decimal != u"." && decimal != u"," && group != u".")
        otherDecimals[1] = std::u16string(1, u'.');
    // The empty check matters: an unused slot in otherDecimals is an empty string and would match
    // an empty group.
    if (!group.empty() && std::find(otherDecimals.begin(), otherDecimals.end(), group) != otherDecimals.end())
        group.clear();
}

int ReadingSymbols::digitValue(char32_t c) const
{
    for (char32_t first : NumberCharacters::kDigitZeros) {
        if (c >= first && c <= first + 9)
            return int(c - first);
    }
    if (c >= zero && c <= zero + 9)
        return int(c - zero);
    return -1;
}
