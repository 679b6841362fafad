// Characters of UTF-16 text, as the calculation's texts hold them: a locale's digits may lie
// beyond the 16-bit plane, where a character takes a pair of surrogates.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Utf16 {

struct Character
{
    char32_t value;
    std::size_t length; // in code units: 1, or 2 for a pair of surrogates
};

// The character at `at`, which is within the text; a lone surrogate stands for itself.
constexpr Character characterAt(std::u16string_view text, std::size_t at)
{
    const char16_t first = text[at];
    if (first >= 0xD800 && first <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF)
        return {0x10000 + ((char32_t(first) - 0xD800) << 10) + (char32_t(text[at + 1]) - 0xDC00), 2};
    return {first, 1};
}

inline void append(std::u16string &text, char32_t c)
{
    if (c < 0x10000) {
        text += char16_t(c);
    } else {
        text += char16_t(0xD800 + ((c - 0x10000) >> 10));
        text += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

} // namespace Utf16
