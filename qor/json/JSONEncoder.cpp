#include "qor/json/JSONEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Number.h"
#include "core/Text.h"
#include "core/Trace.h"
#include "qor/json/JSONEncodeError.h"

namespace qor::json {

std::shared_ptr<JSONEncoder> JSONEncoder::create(const core::Dynamic& value) {
    auto e = std::make_shared<JSONEncoder>();
    e->construct(value);
    return e;
}

void JSONEncoder::construct(const core::Dynamic& value) { jsonString = convertToString(value); }

std::string JSONEncoder::convertToString(const core::Dynamic& value) {
    std::string out;
    writeTo(out, value);
    return out;
}

void JSONEncoder::writeTo(std::string& out, const core::Dynamic& value) {
    open_.clear();
    write(value, out);
}

void JSONEncoder::write(const core::Dynamic& value, std::string& out) {
    using K = core::Dynamic::Kind;
    switch (value.kind()) {
        case K::String: core::appendJsonString(out, value.str()); return;
        case K::Int: out += core::intToText(value.asInt()); return;
        case K::Double: appendNumber(out, value.asNumber()); return;
        case K::Bool: out += value.asBool() ? "true" : "false"; return;
        case K::Array: writeArray(*value.arrayPtr(), out); return;
        case K::Map: writeMap(*value.mapPtr(), out); return;
        case K::Object: writeObject(*value.object(), out); return;
        // A function has no written form; as an object member it is left out altogether.
        case K::Function:
        case K::Null: out += "null"; return;
    }
}

void JSONEncoder::appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    int length = std::snprintf(text, sizeof text, "%.10g", value);
    std::string_view all(text, static_cast<std::size_t>(length));
    // Keep at most three characters behind the point, but never cut into the exponent:
    // "1.23456e-05" becomes "1.234e-05", not "1.234".
    std::size_t exponent = std::min(all.find('e'), all.size());
    std::string_view mantissa = all.substr(0, exponent);
    std::size_t point = mantissa.find('.');
    if (point != std::string_view::npos && mantissa.size() > point + 4) mantissa = mantissa.substr(0, point + 4);
    out += mantissa;
    out += all.substr(exponent);
}

void JSONEncoder::enter(const void* container, std::string_view what, std::string_view className) {
    if (std::find(open_.begin(), open_.end(), container) != open_.end()) {
        throw JSONEncodeError("JSON Error: " + std::string(what) + std::string(className) +
                              " refers back to itself and cannot be written");
    }
    open_.push_back(container);
}

void JSONEncoder::writeArray(const core::DynArray& array, std::string& out) {
    enter(&array, "an array");
    out += '[';
    bool first = true;
    for (const auto& item : array) {
        if (!first) out += ',';
        first = false;
        write(item, out);
    }
    out += ']';
    leave();
}

// Plain objects and text-keyed hashes are written as their members in their own order,
// without "proto", and read back as plain objects.
void JSONEncoder::writeMap(const core::DynMap& map, std::string& out) {
    enter(&map, "a map");
    out += '{';
    bool first = true;
    for (const auto& [key, item] : map) {
        if (!first) out += ',';
        first = false;
        core::appendJsonString(out, key);
        out += ':';
        write(item, out);
    }
    out += '}';
    leave();
}

// The saved fields come from the class's table, looked up when it was registered; only a
// list that a class builds itself (a getFields override) is looked up name by name.
void JSONEncoder::writeObject(const core::Object& object, std::string& out) {
    const core::ClassInfo& cls = object.getClass();
    const std::string& className = cls.name();
    enter(&object, "an object of class ", className);
    out += '{';
    bool first = true;
    const std::vector<std::string>& names = object.getFields();
    const auto* fields = cls.savedFieldInfos(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        const core::FieldInfo* info = fields ? (*fields)[i] : cls.findField(name);
        // A name that is no field (an operation, or nothing) reads as getField reads it.
        core::Dynamic field = info ? info->get(object) : core::getField(object, name);
        if (field.isFunction()) continue;
        if (!first) out += ',';
        first = false;
        core::appendJsonString(out, name);
        out += ':';
        write(field, out);
        // The class name written last is the one a reader keeps.
        if (name == "proto") CORE_TRACE("JSON Error: Proto key found!");
    }
    if (!first) out += ',';
    out += "\"proto\":";
    core::appendJsonString(out, className);
    out += '}';
    leave();
}

std::string JSONEncoder::escapeString(std::string_view text) {
    std::string out;
    core::appendJsonString(out, text);
    return out;
}

std::shared_ptr<core::DynMap> JSONEncoder::mapHash(const core::DynMap& hash) {
    auto object = std::make_shared<core::DynMap>();
    for (const auto& [key, item] : hash) object->set(key, item);
    return object;
}

std::string JSONEncoder::arrayToString(const core::DynArray& array) {
    std::string out;
    open_.clear();
    writeArray(array, out);
    return out;
}

std::string JSONEncoder::objectToString(const core::Object& object) {
    std::string out;
    open_.clear();
    writeObject(object, out);
    return out;
}

CORE_REGISTER(JSONEncoder) {
    b.field("jsonString", &JSONEncoder::jsonString);
}

}  // namespace qor::json
