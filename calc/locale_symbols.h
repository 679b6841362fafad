// The symbols of the user's locale that numbers are read and written with. The caller fills
// them from its own locale service (the window from QLocale, the web page from the browser's
// Intl.NumberFormat); the defaults are those of the C locale.
#pragma once

#include <string>

struct LocaleSymbols
{
    std::u16string decimal = u".";
    std::u16string group = u",";
    std::u16string minus = u"-";
    std::u16string plus = u"+";
    char32_t zero = U'0'; // the first of the locale's ten digits
};
