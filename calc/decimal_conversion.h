// Exact conversions between binary floating point and plain ASCII decimals, independent of the
// C library's locale (which Qt sets from the environment). They are those of <charconv> where
// the standard library has floating-point from_chars and to_chars, and our own exact ones where
// it has not (libc++ 13, the web build's). Both give the same bits and the same texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <version>

namespace decimal {

// Reads an unsigned decimal of the form digits [. [digits]] [e [-] digits], with at least one
// digit before the exponent, as the nearest single-precision value (ties to even). A magnitude
// too small for single precision gives 0; one beyond its range gives nullopt.
std::optional<float> nearestSingle(std::string_view ascii);

// The value with `significantDigits` significant digits (rounded to nearest, ties to even, from
// its exact binary value) in the style of printf's %g: trailing zeros and a bare point
// dropped, an exponent ("1e+20", "1e-05") where it has more than `significantDigits` integer
// digits or is below 0.0001.
std::string generalFormat(double value, int significantDigits);

// Whether the two above are the library's (false where it has none, or where the build asks
// for ours with BEAM_EXACT_CONVERSIONS_ONLY).
bool usesLibraryConversions();

// Ours, built everywhere so that they can be checked against the library's.
std::optional<float> exactNearestSingle(std::string_view ascii);
std::string exactGeneralFormat(double value, int significantDigits);
#ifdef __cpp_lib_to_chars
std::optional<float> libraryNearestSingle(std::string_view ascii);
std::string libraryGeneralFormat(double value, int significantDigits);
#endif

} // namespace decimal
