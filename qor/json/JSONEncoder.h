#pragma once
// The writer of the game's JSON text: no white space, typed objects as their getFields
// members followed by "proto" with the registered class name, floats with at most three
// digits behind the point (cut, not rounded), NaN and the infinities as null.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Object.h"

namespace qor::json {

class JSONEncoder : public core::Object {
public:
    CORE_CLASS(JSONEncoder, "qor.json.JSONEncoder", core::Object)

    // Writes the whole value at once. A value that refers back to itself raises a
    // JSONEncodeError instead of recursing for ever.
    static std::shared_ptr<JSONEncoder> create(const core::Dynamic& value);
    void construct(const core::Dynamic& value);

    const std::string& getString() const { return jsonString; }

    std::string convertToString(const core::Dynamic& value);
    // Appends the written value to `out`, so a caller that puts something in front (the
    // envelope's prefix) copies nothing afterwards.
    void writeTo(std::string& out, const core::Dynamic& value);
    static std::shared_ptr<core::DynMap> mapHash(const core::DynMap& hash);
    static std::string escapeString(std::string_view text);
    std::string arrayToString(const core::DynArray& array);
    std::string objectToString(const core::Object& object);

    // The written form of a number, as it appears in the text.
    static void appendNumber(std::string& out, double value);

    std::string jsonString;

private:
    void write(const core::Dynamic& value, std::string& out);
    void writeArray(const core::DynArray& array, std::string& out);
    void writeMap(const core::DynMap& map, std::string& out);
    void writeObject(const core::Object& object, std::string& out);
    void enter(const void* container, std::string_view what, std::string_view className = {});
    void leave() { open_.pop_back(); }

    std::vector<const void*> open_;  // the containers being written, outermost first
};

}  // namespace qor::json
