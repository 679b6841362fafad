// The symbols of the user's locale that numbers are read and written with. The caller fills
// them from its own locale service (the window from QLocale, the web page from the browser's
// Intl.NumberFormat); the defaults are those of the C locale.
#pragma once

#include <array>
#include <string>

struct LocaleSymbols
{
    std::u16string decimal = u".";
    std::u16string group = u",";
    std::u16string minus = u"-";
    std::u16string plus = u"+";
    char32_t zero = U'0'; // the first of the locale's ten digits
};

// The symbols a number is read with: the locale's, and more. Digits other than the locale's
// own are accepted too: Persian and Arabic-Indic digits come from the keyboards our users type
// with. So are their decimal keys: a Persian keyboard types "٫" on Shift+3 but "." on its
// keypad, and the system's own Persian locale may write "." or, on Windows, "/". So "٫" is a
// decimal separator in every locale, and "." wherever the locale's own is neither "." nor ","
// and "." does not group digits.
struct ReadingSymbols
{
    explicit ReadingSymbols(const LocaleSymbols &locale);

    // The value of a digit of any of the digit sets read, or -1.
    int digitValue(char32_t c) const;

    std::u16string decimal;
    std::array<std::u16string, 2> otherDecimals; // read as the decimal separator too, never written; may be empty
    std::u16string group;                        // empty where the locale's is one of the decimal keys
    std::u16string minus;
    std::u16string plus;
    char32_t zero;
};
