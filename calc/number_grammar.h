// The grammar of a number, with the symbols the calculation reads it with (ReadingSymbols):
//   [sign] digits [group digits]... [decimal [digits]] [(E|e) [sign] digits]
// A design value is a whole text of that form, its digits grouped by threes. Within longer text
// (a box's text, as the number words divide it) a number is looser: whatever runs of digits
// with separators between them the user may be typing, a sign and an exponent included.
#pragma once

#include "locale_symbols.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class NumberGrammar
{
public:
    // The text and the symbols are kept by reference, and must outlive the grammar.
    NumberGrammar(std::u16string_view text, const ReadingSymbols &symbols);

    struct Reading
    {
        bool negative;
        std::string ascii; // the magnitude in ASCII: "1234.5", "5e-3"
    };

    // The whole text as a number, or nullopt where it is none.
    std::optional<Reading> readWhole() const;

    // The end of the number that starts at `start` within the text, or npos where none starts
    // there.
    std::size_t numberEnd(std::size_t start) const;

    // The length of the digit at `at` (one or two UTF-16 units), or 0.
    std::size_t digitAt(std::size_t at) const;

    static constexpr std::size_t npos = std::u16string_view::npos;

private:
    // The length of the symbol at `at`, or 0.
    std::size_t symbolAt(std::size_t at, std::u16string_view symbol) const;
    std::size_t signAt(std::size_t at, bool *negative = nullptr) const;
    std::size_t decimalAt(std::size_t at) const;
    std::size_t groupAt(std::size_t at) const;
    bool exponentMarkAt(std::size_t at) const;

    // Reading: the digits from `at` on, at most `most`, appended to `ascii` and passed over.
    std::size_t takeDigits(std::size_t &at, std::string &ascii, std::size_t most = npos) const;
    // Within text: the end of the digits from `at` on, and of a mantissa, npos without a digit.
    std::size_t digitsEnd(std::size_t at) const;
    std::size_t mantissaEnd(std::size_t at) const;

    std::u16string_view m_text;
    const ReadingSymbols &m_symbols;
};
