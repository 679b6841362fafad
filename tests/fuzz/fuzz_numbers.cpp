// libFuzzer target: reads arbitrary text as a design value in one of several locales, retypes
// an accepted text with the other decimal key, and sends every accepted value through rounding
// and the result text and back. The first byte picks the locale; the rest is the text, as UTF-8.
#include "numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

// The text a result box would show, read back in the same locale.
template<typename Real>
float readBack(Real rounded, const QLocale &locale)
{
    const QString written = resultText(rounded, locale);
    if (!written.endsWith(QLatin1String(" cm")))
        fail("result text without its unit", written);
    try {
        return readDesignValue(written.chopped(3), locale);
    } catch (const CalculationError &) {
        fail("result text that does not read back", written);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QStringLiteral("en_US")), QLocale(QStringLiteral("de_DE")),
                                      QLocale(QStringLiteral("fa_IR"))};
    if (size == 0)
        return 0;
    const QLocale &locale = locales[data[0] % std::size(locales)];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    float value = 0;
    try {
        value = readDesignValue(text, locale);
    } catch (const CalculationError &error) {
        if (error.kind() != ErrorKind::TypeMismatch && error.kind() != ErrorKind::Overflow)
            fail("reading failed with an arithmetic error", text);
        return 0;
    }
    if (!std::isfinite(value))
        fail("accepted an infinity or a NaN", text);

    // The other decimal key of Persian and Arabic keyboards reads the same number.
    const QString otherKey = locale.decimalPoint() == QStringLiteral("\u066B") ? QStringLiteral(".")
                                                                               : QStringLiteral("\u066B");
    if (text.contains(locale.decimalPoint())) {
        const QString retyped = QString(text).replace(locale.decimalPoint(), otherKey);
        try {
            if (readDesignValue(retyped, locale) != value)
                fail("the other decimal key read another value", text);
        } catch (const CalculationError &) {
            fail("the other decimal key was refused", text);
        }
    }

    // Below 10⁵ a value in hundredths has at most seven significant digits, so its text is exact.
    const float single = roundToHundredths(value);
    if (readBack(single, locale) != single && std::fabs(single) < 1e5f)
        fail("single result read back as another value", text);
    const double twice = roundToHundredths(double(value));
    if (readBack(twice, locale) != float(twice) && std::fabs(twice) < 1e5)
        fail("double result read back as another value", text);
    return 0;
}
