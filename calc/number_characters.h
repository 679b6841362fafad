// The characters beyond ASCII that numbers are read and written with: the Persian and
// Arabic-Indic digits, which our users' keyboards type and their locales write, the signs and
// marks of the locales that write them, and the blanks a number may have around it. One table
// for the calculation, which reads them, and for whatever turns them back into ASCII or must
// be able to show them.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

namespace NumberCharacters {

// The first of each set of ten digits read in every locale.
inline constexpr char32_t kAsciiZero = U'0';
inline constexpr char32_t kPersianZero = U'\u06F0';     // ۰ to ۹
inline constexpr char32_t kArabicIndicZero = U'\u0660'; // ٠ to ٩
inline constexpr char32_t kDigitZeros[] = {kAsciiZero, kPersianZero, kArabicIndicZero};

// The decimal separator of the Persian and Arabic locales, momayyez, which a Persian keyboard
// types on Shift+3.
inline constexpr char16_t kArabicDecimalSeparator = u'\u066B'; // ٫

// A character beyond ASCII in a number, as ASCII writes it.
struct AsciiForm
{
    char32_t character;
    std::u16string_view ascii; // empty for a mark that ASCII has no need of
};

// The signs of the Persian and Arabic locales, and the marks that hold a sign beside its digits
// in right-to-left text.
inline constexpr AsciiForm kSignsInAscii[] = {
    {kArabicDecimalSeparator, u"."},
    {U'\u066C', u","}, // ٬, their group separator
    {U'\u2212', u"-"}, // −, the minus sign
    {U'\u200E', u""},  // the left-to-right mark before a Persian sign
    {U'\u061C', u""},  // the Arabic letter mark before an Arabic sign
};

// What else locales write numbers with, kept as it is in ASCII text: the right-to-left mark,
// and the spaces and the apostrophe that group digits.
inline constexpr char32_t kOtherNumberCharacters[] = {U'\u200F', U'\u00A0', U'\u202F', U'\u2019'};

namespace detail {
constexpr auto asciiForms()
{
    constexpr std::size_t digitSets = std::size(kDigitZeros) - 1;
    std::array<AsciiForm, digitSets * 10 + std::size(kSignsInAscii)> forms{};
    constexpr std::u16string_view asciiDigits = u"0123456789";
    std::size_t at = 0;
    for (std::size_t set = 1; set <= digitSets; ++set)
        for (std::size_t digit = 0; digit < 10; ++digit)
            forms[at++] = {kDigitZeros[set] + char32_t(digit), asciiDigits.substr(digit, 1)};
    for (const AsciiForm &sign : kSignsInAscii)
        forms[at++] = sign;
    return forms;
}
} // namespace detail

// Every digit beyond ASCII and every sign and mark above, as ASCII writes it.
inline constexpr auto kAsciiForms = detail::asciiForms();

// Unicode's white space: the blanks a text may have around its number.
constexpr bool isBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace NumberCharacters
