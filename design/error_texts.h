// The texts of the error report, in Persian and in English: the kind of error, and a sentence
// that says why, naming the box at fault as its caption names it. Plain UTF-8 text with no
// toolkit in it, for the window and for anything else that reports the same errors.
#pragma once

#include "calculation_error.h"

#include <string>
#include <string_view>

// Both names of the kind, Persian first as in the sentences, as the report's heading.
std::string errorHeading(ErrorKind kind);

// The sentence in Persian on the first line and in English on the second. A number refused
// for its decimal mark is told the one of the user's settings, `decimalMark` (UTF-8).
std::string errorSentence(const CalculationError &error, std::string_view decimalMark);
