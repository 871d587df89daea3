/*
 * Parses one event condition from text and tests it against a dock. construct() splits the text
 * into an operation and its arguments and records in valid whether they fit together.
 * conditionMet() then finds the dock's field by name through the class's field information and
 * hands its value to compare().
 */
#include "definitions/event/EventCondition.h"

#include "core/Number.h"
#include "core/Text.h"
#include "definitions/DefinitionFile.h"
#include "definitions/world/DockLocationDefinition.h"

namespace definitions::event {

namespace {

// Whether the text reads as an integer: an optional sign, then at least one digit.
bool holdsInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && core::isBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // One digit is enough, and what follows it is not examined: "-5" passes, while an empty text
    // or a lone "-" does not.
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

}  // namespace

std::shared_ptr<EventCondition> EventCondition::create(const std::string& attributeName,
                                                       const std::string& conditionText) {
    auto condition = std::make_shared<EventCondition>();
    condition->construct(attributeName, conditionText);
    return condition;
}

// Arguments are appended, so this is meant to run once per object.
void EventCondition::construct(const std::string& attributeName, const std::string& conditionText) {
    attribute = attributeName;
    const auto pieces = core::split(conditionText, "_");
    operation = parseOperation(std::string(pieces[0]));
    bool integers = true;
    // For range_20_60, piece 0 is the operation and the loop stores 20 and 60. A piece that is not
    // an integer is stored too, but makes the condition invalid.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        integers = integers && holdsInteger(pieces[i]);
        arguments.push_back(DefinitionFile::readInt(pieces[i]));
    }
    const std::size_t needed = operation == OPERATION_RANGE ? 2 : 1;
    valid = integers && arguments.size() == needed;
}

int EventCondition::parseOperation(const std::string& word) const {
    if (word == "range") return OPERATION_RANGE;
    if (word == "min") return OPERATION_MIN;
    if (word == "max") return OPERATION_MAX;
    if (word == "equals") return OPERATION_EQUALS;
    return OPERATION_INVALID;
}

bool EventCondition::conditionMet(const world::DockLocationDefinition& dock) const {
    // This must come first: compare() indexes the arguments without checking how many there are.
    if (!valid) return false;
    const core::FieldInfo* field = dock.getClass().findField(attribute);
    if (!field) return true;
    if (field->type.kind != core::Dynamic::Kind::Int) return false;
    return compare(field->get(dock).asInt());
}

bool EventCondition::compare(int value) const {
    switch (operation) {
        // Both ends belong to the range: range_20_60 holds for 20 and for 60, but not for 61.
        case OPERATION_RANGE: return arguments[0] <= value && value <= arguments[1];
        case OPERATION_MIN: return value <= arguments[0];
        case OPERATION_MAX: return value >= arguments[0];
        case OPERATION_EQUALS: return value == arguments[0];
        // An unknown operation word ends here, even with one proper integer argument.
        default: return false;
    }
}

CORE_REGISTER(EventCondition) {
    CORE_ADD_FIELDS(EventCondition, attribute, operation, arguments, valid)
    b.readOnlyStaticField("OPERATION_INVALID", &EventCondition::OPERATION_INVALID)
        .readOnlyStaticField("OPERATION_RANGE", &EventCondition::OPERATION_RANGE)
        .readOnlyStaticField("OPERATION_MIN", &EventCondition::OPERATION_MIN)
        .readOnlyStaticField("OPERATION_MAX", &EventCondition::OPERATION_MAX)
        .readOnlyStaticField("OPERATION_EQUALS", &EventCondition::OPERATION_EQUALS);
}

}  // namespace definitions::event
