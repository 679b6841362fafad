// libFuzzer target: finds the numbers within arbitrary text from every start, as the number
// words do, reads the text as a design value in one of several locales, retypes an accepted
// text with the other decimal key, checks our exact conversions against the library's on the
// value, and sends every accepted value through rounding and the result text and back. The
// first byte picks the locale; the rest is the text, as UTF-8.
#include "decimal_conversion.h"
#include "number_grammar.h"
#include "numbers.h"
#include "user_locale.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

// The text a result box would show, read back in the same locale.
template<typename Real>
float readBack(Real rounded, const LocaleSymbols &symbols)
{
    const QString written = QString::fromStdU16String(resultText(rounded, symbols));
    if (!written.endsWith(QLatin1String(" cm")))
        fail("result text without its unit", written);
    const Checked<float> value = readDesignValue(written.chopped(3).toStdU16String(), symbols);
    if (!value)
        fail("result text that does not read back", written);
    return *value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The locales to read in; the first byte's remainder by 6 picks one (the seeds use '0' to
    // '5'). The last two are the Windows settings of many Persian users, whose decimal symbol is "/".
    static const LocaleSymbols symbolsOf[] = {
        localeSymbols(QLocale::c()),
        localeSymbols(QLocale(QStringLiteral("en_US"))),
        localeSymbols(QLocale(QStringLiteral("de_DE"))),
        localeSymbols(QLocale(QStringLiteral("fa_IR"))),
        LocaleSymbols{u"/", u",", u"-", u"+", U'0'},
        LocaleSymbols{u"/", u".", u"-", u"+", U'0'},
    };
    if (size == 0)
        return 0;
    const LocaleSymbols &symbols = symbolsOf[data[0] % std::size(symbolsOf)];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    // Within text, a number found from any start ends after it and within the text.
    const std::u16string utf16 = text.toStdU16String();
    const ReadingSymbols reading(symbols);
    const NumberGrammar grammar(utf16, reading);
    for (std::size_t start = 0; start < utf16.size(); ++start) {
        const std::size_t end = grammar.numberEnd(start);
        if (end != NumberGrammar::npos && (end <= start || end > utf16.size()))
            fail("a number found within text ends outside it", text);
    }

    const Checked<float> read = readDesignValue(utf16, symbols);
    if (!read) {
        if (read.error().kind != ErrorKind::TypeMismatch && read.error().kind != ErrorKind::Overflow)
            fail("reading failed with an arithmetic error", text);
        return 0;
    }
    const float value = *read;
    if (!std::isfinite(value))
        fail("accepted an infinity or a NaN", text);

    // The other decimal keys of Persian and Arabic keyboards read the same number: "٫" in every
    // locale, the keypad's "." where the locale's own is neither "." nor "," and "." groups no digits.
    const QString decimal = QString::fromStdU16String(symbols.decimal);
    QStringList otherKeys = {QStringLiteral("\u066B")};
    if (decimal != u"." && decimal != u"," && symbols.group != u".")
        otherKeys << QStringLiteral(".");
    otherKeys.removeAll(decimal);
    for (const QString &otherKey : std::as_const(otherKeys)) {
        if (!text.contains(decimal))
            break;
        const QString retyped = QString(text).replace(decimal, otherKey);
        const Checked<float> again = readDesignValue(retyped.toStdU16String(), symbols);
        if (!again)
            fail("another decimal key was refused", text);
        if (*again != value)
            fail("another decimal key read another value", text);
    }

#ifdef __cpp_lib_to_chars
    // Our exact conversions, which the web build uses, agree with the library's on every value.
    for (int digits : {7, 9, 15, 17}) {
        const std::string written = decimal::libraryGeneralFormat(std::fabs(value), digits);
        if (decimal::exactGeneralFormat(std::fabs(value), digits) != written)
            fail("our exact text differs from the library's", text);
        const std::optional<float> ours = decimal::exactNearestSingle(written);
        const std::optional<float> library = decimal::libraryNearestSingle(written);
        if (!ours || !library || std::memcmp(&*ours, &*library, sizeof(float)) != 0)
            fail("our exact reading differs from the library's", text);
    }
#endif

    // Below 10⁵ a value in hundredths has at most seven significant digits, so its text is exact.
    const float single = roundToHundredths(value);
    if (readBack(single, symbols) != single && std::fabs(single) < 1e5f)
        fail("single result read back as another value", text);
    const double twice = roundToHundredths(double(value));
    if (readBack(twice, symbols) != float(twice) && std::fabs(twice) < 1e5)
        fail("double result read back as another value", text);
    return 0;
}
