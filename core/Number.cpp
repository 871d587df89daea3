/*
 * Turns numbers into text, doubles into 32-bit integers and leading text into numbers. The parser
 * scans the text itself to find where the number ends and hands only that part to strtod.
 */
#include "core/Number.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace core {

std::string numberToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

std::string intToText(int value) { return std::to_string(value); }

int toInt32Wrapped(double value) {
    if (!std::isfinite(value)) return 0;
    double t = std::trunc(value);
    // Reduce modulo 2^32 in floating point first, so the cast below is always defined.
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign of its input, so negatives are shifted into the unsigned range:
    // -2147483649 becomes 2147483647, and 4294967295 stays and then casts to -1.
    if (m < 0) m += 4294967296.0;
    auto bits = static_cast<std::uint32_t>(m);
    return static_cast<int>(bits);
}

bool tryParseLeadingNumber(std::string_view text, double& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    std::size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    // A lone sign or point is no number, but "5." and ".5" each have a digit and pass.
    if (digits == 0) {
        out = 0;
        return false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is taken only if a digit follows, so "2em" reads as 2.
        std::size_t e = i + 1;
        if (e < n && (text[e] == '+' || text[e] == '-')) ++e;
        if (e < n && std::isdigit(static_cast<unsigned char>(text[e]))) {
            i = e;
            while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        }
    }
    // The copy gives strtod a terminated string holding only the scanned characters, so "0x10"
    // reads as 0, not as hexadecimal.
    std::string number(text.substr(start, i - start));
    out = std::strtod(number.c_str(), nullptr);
    return true;
}

double parseLeadingNumber(std::string_view text) {
    double out = 0;
    tryParseLeadingNumber(text, out);
    return out;
}

}  // namespace core
