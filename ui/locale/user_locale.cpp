#include "user_locale.h"

#include <QString>

#include <string>

LocaleSymbols localeSymbols(const QLocale &locale)
{
    LocaleSymbols symbols;
    symbols.decimal = locale.decimalPoint().toStdU16String();
    symbols.group = locale.groupSeparator().toStdU16String();
    symbols.minus = locale.negativeSign().toStdU16String();
    symbols.plus = locale.positiveSign().toStdU16String();
    // A locale's digits may lie outside the 16-bit plane, as a pair of surrogates.
    symbols.zero = QStringView(locale.zeroDigit()).toUcs4().value(0, U'0');
    return symbols;
}
