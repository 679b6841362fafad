// The texts of the error report, in Persian and in English: the kind of error, and a sentence
// that names the box holding the value that failed, as its caption names it.
#pragma once

#include "design_command.h"

#include <QString>

enum class ErrorSentence {
    NotANumber,  // the box's text is not a number
    TooLarge,    // the box's number is beyond single precision
    MustNotBeZero, // the arithmetic failed because the box holds 0
};

// Both names of the kind, English first, as the report's heading.
QString errorHeading(ErrorKind kind);

// The sentence in Persian on the first line and in English on the second.
QString errorSentence(ErrorSentence sentence, InputField box);
