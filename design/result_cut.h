// The rule by which a result text too wide for its box is shortened without losing its
// magnitude: only digits of a mantissa or of a fraction are left out, and "…" shows where,
// while the sign, the digits before the decimal separator, the exponent and the unit stay.
// A plain number whose integer digits do not fit is written as a mantissa and an exponent,
// the exponent in the form the results have ("e+09"). No toolkit here: the window and the web
// page measure the texts, this says which texts there are to measure.
#pragma once

#include "locale_symbols.h"

#include <string>
#include <string_view>
#include <vector>

namespace ResultCut {

// A number with as many of its cuttable digits as fit: the head, the separator and the digits
// kept (none: no separator either), "…" where any are left out, then the tail.
struct CutForm
{
    std::u16string head;                // the sign and the digits before the separator
    std::u16string separator;           // the locale's decimal separator
    std::vector<std::u16string> digits; // the digits after it, each one character
    std::u16string tail;                // the exponent, if any, and the unit

    // The text with the first `kept` digits (at most digits.size(), which leaves out none).
    std::u16string text(std::size_t kept) const;
};

// The forms `text`, written with `symbols`, may be shortened to, the one to try first first:
// for a number with an exponent its mantissa's digits; for a plain number its fraction's
// digits, then, where it has more than one integer digit, all its digits after the first as
// a mantissa before the exponent. Empty for a text that is not a number followed by nothing
// or by a blank and a unit: that one is cut at its end.
std::vector<CutForm> cutForms(std::u16string_view text, const LocaleSymbols &symbols);

} // namespace ResultCut
