#pragma once
// The error of the JSON reader: what went wrong, where (the 1-based position of the byte at
// which reading stopped) and the whole input. A C++ exception, so it is a value type and
// not a registry object.

#include <stdexcept>
#include <string>

namespace qor::json {

class JSONParseError : public std::runtime_error {
public:
    explicit JSONParseError(const std::string& message = "", int location = 0, const std::string& text = "");

    const std::string& name() const { return name_; }
    const std::string& message() const { return message_; }
    int location() const { return location_; }
    const std::string& text() const { return text_; }

    // "JSONParseError: <message> at position: <location> near \"<whole input>\""
    std::string toString() const;

private:
    std::string name_ = "JSONParseError";
    std::string message_;
    int location_ = 0;
    std::string text_;
};

}  // namespace qor::json
