/*
 * Carries field changes of sync objects as one comma-separated text. appendObj compares each field
 * with the text last recorded for it and adds the changed ones to the shared currentPatch; apply
 * reads the text back in pairs and writes the values into the objects found in its set. Fields
 * travel as places in the getFields list, so both sides need the same field order.
 */
#include "qor/multiplayer/MessagePatch.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include "core/StaticReset.h"
#include "core/Trace.h"
#include "qor/multiplayer/SyncSet.h"

namespace qor::multiplayer {

std::shared_ptr<MessagePatch> MessagePatch::currentPatch;
CORE_RESET(MessagePatch::reset);

namespace {

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        // Empty items are kept, so an empty value still holds its place in the pairs: "3,,4" gives
        // three items.
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

double readNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    return end == begin ? std::numeric_limits<double>::quiet_NaN() : v;
}

// The field at that place of the object's list, written from the value's text; false when
// there is no such place or the field is neither a number nor a text.
bool patchField(SyncObject& object, const std::string& index, const std::string& value) {
    const auto& fields = object.getFields();
    char* end = nullptr;
    const long at = std::strtol(index.c_str(), &end, 10);
    // Refuses an index that is empty, has trailing characters, is negative or lies past the end of
    // the list.
    if (end == index.c_str() || *end != '\0' || at < 0 || static_cast<std::size_t>(at) >= fields.size()) return false;
    const std::string& name = fields[static_cast<std::size_t>(at)];
    const core::Dynamic current = core::getField(object, name);
    // The kind of value the field holds now decides how the text is read; text with no leading
    // number becomes NaN.
    if (current.isNumber()) return core::setField(object, name, core::Dynamic(readNumber(value)));
    if (current.isString()) return core::setField(object, name, core::Dynamic(value));
    return false;
}

}  // namespace

void MessagePatch::push(const std::string& item) {
    if (!updf.empty()) updf += ",";
    updf += item;
}

void MessagePatch::appendObj(SyncObject& object) {
    if (!currentPatch) currentPatch = std::make_shared<MessagePatch>();
    // An object with id 7 whose fields 0 and 2 changed to 12 and bob adds "u,7,0,12,2,bob". The
    // "u" and id go in even when no field changed.
    currentPatch->push("u");
    currentPatch->push(object.id);
    int index = 0;
    for (const auto& name : object.getFields()) {
        const std::string text = core::getField(object, name).toString();
        const auto old = object.oldValues.find(name);
        // A field with no recorded text counts as changed, so an object's first patch carries all
        // its fields.
        const bool changed = old == object.oldValues.end() || old->second != text;
        object.oldValues[name] = text;
        if (changed) {
            currentPatch->push(std::to_string(index));
            currentPatch->push(text);
        }
        // Unchanged fields are counted too, because the index is the place in the whole list.
        ++index;
    }
}

void MessagePatch::apply() {
    const auto owner = set.lock();
    const auto items = splitCommas(updf);
    std::shared_ptr<SyncObject> current;
    const std::size_t pairs = updf.empty() ? 0 : items.size() / 2;  // a trailing odd item is left out
    for (std::size_t p = 0; p < pairs; ++p) {
        const std::string& key = items[2 * p];
        const std::string& value = items[2 * p + 1];
        if (key == "u") {
            // A new "u" ends the previous object's run, so _updated comes after all its fields are
            // written; the last object gets its call after the loop.
            if (current) current->_updated();
            current = owner ? owner->getObjByID(value) : nullptr;
            continue;
        }
        // With no object found for the id, its pairs are skipped up to the next "u".
        if (!current) continue;
        if (!patchField(*current, key, value)) CORE_TRACE("Could not update field!");
    }
    if (current) current->_updated();
}

CORE_REGISTER(MessagePatch) { CORE_SAVE(MessagePatch, updf); }

}  // namespace qor::multiplayer
