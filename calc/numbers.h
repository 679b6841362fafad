// Numeric services of the design calculation: reading a typed design value in the user's
// locale, the power function, rounding to hundredths, the texts the output boxes show, and
// the kinds of error that reach the user.
#pragma once

#include <QLocale>
#include <QString>

#include <stdexcept>

enum class ErrorKind {
    TypeMismatch,
    Overflow,
    DivisionByZero,
    InvalidOperation,
};

// Plain English name of an error kind, as the error report shows it.
QString errorKindName(ErrorKind kind);

// Raised by a conversion or by the deflection arithmetic; nothing in the calculation traps it.
class CalculationError : public std::runtime_error
{
public:
    explicit CalculationError(ErrorKind kind);
    ErrorKind kind() const { return m_kind; }

private:
    ErrorKind m_kind;
};

// Reads a whole text as a decimal number in the given locale and narrows it to the nearest
// single-precision value. Throws CalculationError (TypeMismatch or Overflow).
float readDesignValue(const QString &text, const QLocale &locale = QLocale());

double power(double base, double exponent);

// The nearest multiple of 0.01 (ties to even), in the precision of the argument.
double roundToHundredths(double value);
float roundToHundredths(float value);

// The number in the locale's general format (15 significant digits for a double, 7 for a
// single), without digit grouping, followed by " cm".
QString resultText(double value, const QLocale &locale = QLocale());
QString resultText(float value, const QLocale &locale = QLocale());

// The practical deflection limit, written as it stands whatever the locale.
QString practicalLimitText();
