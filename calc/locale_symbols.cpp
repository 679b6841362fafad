#include "locale_symbols.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr char16_t kMomayyez = u'\u066B'; // ٫, the Arabic decimal separator

constexpr std::array<char32_t, 3> kAlwaysAcceptedZeros = {U'0', U'\u06F0', U'\u0660'};

} // namespace

ReadingSymbols::ReadingSymbols(const LocaleSymbols &locale)
    : decimal(locale.decimal)
    , group(locale.group)
    , minus(locale.minus)
    , plus(locale.plus)
    , zero(locale.zero)
{
    if (decimal != std::u16string_view(&kMomayyez, 1))
        otherDecimals[0] = std::u16string(1, kMomayyez);
    if (decimal != u"." && decimal != u"," && group != u".")
        otherDecimals[1] = std::u16string(1, u'.');
    if (!group.empty() && std::find(otherDecimals.begin(), otherDecimals.end(), group) != otherDecimals.end())
        group.clear();
}

int ReadingSymbols::digitValue(char32_t c) const
{
    for (char32_t first : kAlwaysAcceptedZeros) {
        if (c >= first && c <= first + 9)
            return int(c - first);
    }
    if (c >= zero && c <= zero + 9)
        return int(c - zero);
    return -1;
}
