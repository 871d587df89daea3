/*
 * Keeps one recipe line's values as strings and converts them only when a getter asks. The getters
 * reach the values through find, which records the key as used; finish compares the stored keys
 * with that record, so it belongs after the last getter.
 */
#include "RecipeLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "ToolError.h"

RecipeLine::RecipeLine(std::string file, int lineNumber, std::string name, std::string kind)
    : file_(std::move(file)), lineNumber_(lineNumber), name_(std::move(name)), kind_(std::move(kind)) {}

std::string RecipeLine::where() const { return file_ + ":" + std::to_string(lineNumber_); }

void RecipeLine::fail(const std::string& message) const {
    throw ToolError(where() + ": " + name_ + ": " + message);
}

void RecipeLine::set(const std::string& key, const std::string& value) {
    // emplace leaves an existing value alone and reports false, which is how a repeat is noticed.
    if (!values_.emplace(key, value).second) fail("key '" + key + "' given twice");
}

const std::string* RecipeLine::find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    used_.insert(key);
    return &it->second;
}

double RecipeLine::number(const std::string& key, double fallback) const {
    const std::string* value = find(key);
    if (!value) return fallback;
    // strtod sets errno on a range error but does not clear it, so an old value would reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    double result = std::strtod(value->c_str(), &end);
    // "12px" fails because parsing stops at "p". The empty value needs its own test, since its end
    // pointer also rests on the terminator; "inf" and "nan" parse but are not finite.
    if (value->empty() || *end != '\0' || errno != 0 || !std::isfinite(result))
        fail("'" + key + "' must be a number, not '" + *value + "'");
    return result;
}

double RecipeLine::number(const std::string& key, double fallback, double low, double high) const {
    double result = number(key, fallback);
    // The fallback is checked too, so a default outside the bounds fails even when the key is
    // absent.
    if (result < low || result > high)
        fail("'" + key + "' must lie between " + std::to_string(low) + " and " + std::to_string(high));
    return result;
}

int RecipeLine::integer(const std::string& key, int fallback, int low, int high) const {
    double result = number(key, fallback, low, high);
    if (result != std::floor(result)) fail("'" + key + "' must be a whole number");
    // The cast cannot overflow, because the bounds are ints themselves.
    return static_cast<int>(result);
}

std::string RecipeLine::text(const std::string& key, const std::string& fallback) const {
    const std::string* value = find(key);
    return value ? *value : fallback;
}

bool RecipeLine::flag(const std::string& key, bool fallback) const {
    const std::string* value = find(key);
    if (!value) return fallback;
    if (*value == "yes" || *value == "true" || *value == "1") return true;
    if (*value == "no" || *value == "false" || *value == "0") return false;
    fail("'" + key + "' must be yes or no, not '" + *value + "'");
}

void RecipeLine::finish() const {
    for (const auto& [key, value] : values_)
        if (!used_.count(key)) fail("unknown key '" + key + "' for kind '" + kind_ + "'");
}
