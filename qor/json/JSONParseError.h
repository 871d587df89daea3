#pragma once
// The error of the JSON reader: what went wrong, where (the 1-based position of the byte at
// which reading stopped) and the whole input. A registered class whose fields read by name
// like any other object's ("_location", "_text", "name", "message", and the read-only
// "location" and "text"), and at the same time the exception the reader throws: catch it
// as JSONParseError or as std::exception. A thrown error is a copy of its own, not held by
// a shared_ptr; copy it into one (std::make_shared<JSONParseError>(error)) to keep it.

#include <exception>
#include <string>

#include "core/Object.h"

namespace qor::json {

class JSONParseError : public core::Object, public std::exception {
public:
    CORE_CLASS(JSONParseError, "qor.json.JSONParseError", core::Object)

    explicit JSONParseError(std::string message = "", int location = 0, std::string text = "");
    // Exceptions are copied when thrown; a copy is a new object with the same fields.
    JSONParseError(const JSONParseError& other);
    JSONParseError& operator=(const JSONParseError&) = delete;

    const std::string& name() const { return name_; }
    const std::string& message() const { return message_; }
    int location() const { return location_; }
    const std::string& text() const { return text_; }

    // "JSONParseError: <message> at position: <location> near \"<whole input>\""
    std::string toString() const override { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

    // By-name writes go through these, so the description follows the fields.
    void setName(std::string v);
    void setMessage(std::string v);
    void setLocation(int v);
    void setText(std::string v);

private:
    void describe();

    std::string name_ = "JSONParseError";
    std::string message_;
    int location_ = 0;
    std::string text_;
    std::string description_;
};

}  // namespace qor::json
