/*
 * Keeps the full error description ready-made: the constructor and the setters finish by
 * rebuilding it. That lets what() hand out a pointer into a stored string without allocating,
 * which suits its noexcept promise. The pointer holds only until the next setter call or the end
 * of the object.
 */
#include "qor/json/JSONParseError.h"

#include "core/Number.h"

namespace qor::json {

JSONParseError::JSONParseError(std::string message, int location, std::string text)
    : message_(std::move(message)), location_(location), text_(std::move(text)) {
    describe();
}

// The Object base starts afresh instead of being copied. Since the members are listed by hand, a
// field added to the class must be added here too, or a thrown copy loses its value.
JSONParseError::JSONParseError(const JSONParseError& other)
    : core::Object(),
      std::exception(other),
      name_(other.name_),
      message_(other.message_),
      location_(other.location_),
      text_(other.text_),
      description_(other.description_) {}

void JSONParseError::describe() {
    // Message "Unexpected end of input", location 5 and text [1,2 give: JSONParseError: Unexpected
    // end of input at position: 5 near "[1,2". The text goes in unescaped.
    description_ = name_ + ": " + message_ + " at position: " + core::intToText(location_) + " near \"" + text_ + "\"";
}

void JSONParseError::setName(std::string v) {
    name_ = std::move(v);
    describe();
}

void JSONParseError::setMessage(std::string v) {
    message_ = std::move(v);
    describe();
}

void JSONParseError::setLocation(int v) {
    location_ = v;
    describe();
}

void JSONParseError::setText(std::string v) {
    text_ = std::move(v);
    describe();
}

CORE_REGISTER(JSONParseError) {
    using E = JSONParseError;
    b.property("_location", +[](const E& e) { return e.location(); }, +[](E& e, int v) { e.setLocation(v); });
    b.property("_text", +[](const E& e) { return e.text(); }, +[](E& e, std::string v) { e.setText(std::move(v)); });
    b.property("name", +[](const E& e) { return e.name(); }, +[](E& e, std::string v) { e.setName(std::move(v)); });
    b.property("message", +[](const E& e) { return e.message(); },
               +[](E& e, std::string v) { e.setMessage(std::move(v)); });
    b.property("location", +[](const E& e) { return e.location(); });
    b.property("text", +[](const E& e) { return e.text(); });
}

}  // namespace qor::json
