// Number <-> text conversions and the tolerant comparisons every routine uses.
// All of them are pure, locale-independent and defined for every input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Reads the longest numeric prefix of a text (UTF-8). Full-width forms
// (U+FF01..U+FF5E, and U+3000 as a space) count as their ASCII twins first.
// Accepts leading white space, a sign, a decimal point and an exponent that
// starts with e, E, d or D. A text without a digit (a lone "-" too) reads +0;
// a value too large for a double reads as an infinity. "inf", "nan" and hex
// forms are never read as numbers.
double ToNumber(std::string_view text);

// "%d" of an integer.
std::string ToText(std::int32_t value);
// "%.13g" of a double, whatever the process locale.
std::string ToText(double value);

// Lifts a fraction above 0.999999999999 (in magnitude) to the next whole
// number away from zero, floors, converts to 64 bits and keeps the low 32.
// NaN, infinities and values outside the 64-bit range give 0.
std::int32_t FloorToInteger(double value);

// a > b and a < b with the 1e-7 tolerance, the difference taken at extended
// precision.
bool IsAbove(double a, double b);
bool IsBelow(double a, double b);

}  // namespace platform
