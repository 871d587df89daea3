#pragma once
// The game's number conventions in one place: the "%.10g" text of a float, integers that
// truncate toward zero and wrap to 32 bits, and text read as a number.

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// "%.10g": ten significant digits, no trailing zeros, exponent form below 1e-4 and from
// 1e10 up; NaN and the infinities as "NaN", "Infinity" and "-Infinity".
std::string numberToText(double value);
std::string intToText(int value);

// Truncates toward zero and wraps into 32 bits (NaN and infinities give 0), so any
// double converts without undefined behaviour. Most values are already in range, where the
// wrap changes nothing: the pixel coordinates of a battle's hit tests, some thousands a tick,
// are converted inline.
int toInt32Wrapped(double value);
inline int toInt32(double value) {
    return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : toInt32Wrapped(value);
}

// Reads the number at the start of the text (after blanks): sign, digits, fraction and
// exponent. Text that does not begin with a number gives 0.
double parseLeadingNumber(std::string_view text);

// Like parseLeadingNumber, but tells whether a number was found at all.
bool tryParseLeadingNumber(std::string_view text, double& out);

}  // namespace core
