#pragma once
// The smallest JSON reader that reads the sheet tables in tests: objects, arrays, strings
// (with the common escapes), numbers, true, false, null. It throws std::runtime_error on
// malformed text. The engine's own reader replaces it once it exists.

#include <map>
#include <memory>
#include <string>
#include <vector>

struct JsonLite {
    enum class Kind { null, boolean, number, text, array, object };
    Kind kind = Kind::null;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<JsonLite> items;
    std::vector<std::pair<std::string, JsonLite>> fields;  // in file order

    const JsonLite* field(const std::string& key) const;  // null when absent or not an object
    double numberAt(const std::string& key) const;          // 0 when absent

    static JsonLite parse(const std::string& text);
};
