// The number symbols of the user's locale, taken from QLocale for the calculation.
#pragma once

#include "locale_symbols.h"

#include <QLocale>

// The default locale's unless told: Qt takes that from the environment (LC_ALL, LC_NUMERIC,
// LANG) or, on Windows, from the regional settings.
LocaleSymbols localeSymbols(const QLocale &locale = QLocale());
