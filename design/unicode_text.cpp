// The tables' UTF-8 is well formed, as the compiler wrote it; so is the UTF-16 of the
// calculation, whose texts come from the toolkit or the browser.
#include "unicode_text.h"

#include "number_characters.h"
#include "utf16.h"

#include <cstddef>

// Converts text between UTF-8 and UTF-16 one code point at a time, and collapses blanks in UTF-16
// text. The three functions share no state and each builds a new string, empty for empty input.
// toUtf16 takes a sequence's length from its lead byte alone, so it needs whole sequences.
std::u16string toUtf16(std::string_view utf8)
{
    std::u16string utf16;
    utf16.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        // Through unsigned char, as a signed char would widen 0xD8 to a huge value that passes the
        // 0xF0 test.
        const auto byte = [&](std::size_t offset) { return char32_t(static_cast<unsigned char>(utf8[at + offset])); };
        char32_t c = byte(0);
        std::size_t length = 1;
        // Highest lead first, since a lead of 0xF0 would pass the lower tests too.
        if (c >= 0xF0) {
            c = (c & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
            length = 4;
        } else if (c >= 0xE0) {
            c = (c & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
            length = 3;
        } else if (c >= 0xC0) {
            // The bytes DB B6 give 0x1B << 6 | 0x36, which is 0x6F6.
            c = (c & 0x1F) << 6 | (byte(1) & 0x3F);
            length = 2;
        }
        Utf16::append(utf16, c);
        at += length;
    }
    return utf16;
}

std::string toUtf8(std::u16string_view utf16)
{
    std::string utf8;
    utf8.reserve(utf16.size() * 2);
    for (std::size_t at = 0; at < utf16.size();) {
        const auto [c, length] = Utf16::characterAt(utf16, at);
        at += length;
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            utf8 += char(0xC0 | c >> 6);
            utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += char(0xE0 | c >> 12);
            utf8 += char(0x80 | (c >> 6 & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xF0 | c >> 18);
            utf8 += char(0x80 | (c >> 12 & 0x3F));
            utf8 += char(0x80 | (c >> 6 & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

std::u16string simplified(std::u16string_view text)
{
    std::u16string shown;
    shown.reserve(text.size());
    bool blankBefore = false;
    for (const char16_t c : text) {
        if (NumberCharacters::isBlank(c)) {
            blankBefore = true;
            continue;
        }
        // A run of blanks is written only once a character follows it, so " 2.5  cm" becomes "2.5
        // cm" and trailing blanks vanish.
        if (blankBefore && !shown.empty())
            shown += u' ';
        blankBefore = false;
        shown += c;
    }
    return shown;
}
