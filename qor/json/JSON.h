#pragma once
// The one codec of every stored or exchanged text: "json/" + JSON text, "jsnc/" + the same
// text compressed as URL-safe Base64, and the reader of both (and of bare JSON text).

#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"

namespace qor::json {

class JSON : public core::Object {
public:
    CORE_CLASS(JSON, "qor.json.JSON", core::Object)

    // "json/" followed by the written value. Raises JSONEncodeError for a value that refers
    // back to itself.
    static std::string encode(const core::Dynamic& value);
    // "jsnc/" followed by the compressed text, or "" when the compressed form does not give
    // the text back.
    static std::string encodeAndCompress(const core::Dynamic& value);
    // Removes any number of "json/" prefixes, inflates a "jsnc/" text, and decodes when what
    // is left is an object; anything else is null. Malformed or cut-short text raises a
    // JSONParseError; a "jsnc/" text that does not inflate reads as null.
    static core::Dynamic decode(std::string_view text, bool strict = true);
    // The same, when every object of the text that names a class names that class or one
    // derived from it; a text naming any other class raises a JSONParseError before that
    // object is made. For text from outside that must hold only objects of one kind.
    static core::Dynamic decodeOnly(std::string_view text, const std::string& baseClass);
    // The same with several allowed classes (each with the classes derived from it).
    static core::Dynamic decodeOnly(std::string_view text, std::vector<std::string> allowedClasses);

private:
    static core::Dynamic decodeWith(std::string_view text, bool strict, std::vector<std::string> onlyClasses);
};

}  // namespace qor::json
