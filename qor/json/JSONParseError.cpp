#include "qor/json/JSONParseError.h"

namespace qor::json {

namespace {
std::string describe(const std::string& message, int location, const std::string& text) {
    return "JSONParseError: " + message + " at position: " + std::to_string(location) + " near \"" + text + "\"";
}
}  // namespace

JSONParseError::JSONParseError(const std::string& message, int location, const std::string& text)
    : std::runtime_error(describe(message, location, text)), message_(message), location_(location), text_(text) {}

std::string JSONParseError::toString() const { return what(); }

}  // namespace qor::json
