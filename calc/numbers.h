// Numeric services of the design calculation: reading a typed design value with the user's
// locale symbols, the power function, rounding to hundredths, and the texts the output boxes
// show. Texts are UTF-16, as the window and the browser hold them.
#pragma once

#include "calculation_error.h"
#include "locale_symbols.h"

#include <string>
#include <string_view>

// Reads a whole text as a decimal number with the locale's symbols and narrows it to the
// nearest single-precision value. Fails with TypeMismatch (NotANumber; Empty for a text of
// blanks alone; OtherDecimalMark for a number whose decimal mark is another than the locale
// accepts, such as "6,5" where the locale writes 6.5) or Overflow (TooLarge), with no field:
// the caller knows which box the text came from.
Checked<float> readDesignValue(std::u16string_view text, const LocaleSymbols &symbols);

// Whether the text is a number other than 0 as it is typed: a number too small for single
// precision, such as 1e-46, is one, though readDesignValue reads it as 0.
bool isNonZeroNumber(std::u16string_view text, const LocaleSymbols &symbols);

double power(double base, double exponent);

// The nearest multiple of 0.01 (ties to even), in the precision of the argument.
double roundToHundredths(double value);
float roundToHundredths(float value);

// The number in the locale's general format (15 significant digits for a double, 7 for a
// single), without digit grouping, followed by " cm".
std::u16string resultText(double value, const LocaleSymbols &symbols);
std::u16string resultText(float value, const LocaleSymbols &symbols);

// The practical deflection limit, written as it stands whatever the locale.
std::u16string practicalLimitText();
