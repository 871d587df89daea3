/*
 * Holds the list of numeric fields that can be filled from text by name, a trace dump of one
 * hazard's values, and the registration that makes the fields reachable by name.
 */
#include "definitions/world/PhenomenonDefinition.h"

#include "core/Number.h"
#include "core/Trace.h"

namespace definitions::world {

// These must match the registered names, since values are set through them. type is left out
// because it is text and comes from the kind itself.
const std::vector<std::string> PhenomenonDefinition::object_fields{"weight",        "max_age", "move_speed",
                                                                   "speed_penalty", "damage",  "damage_rate"};

void PhenomenonDefinition::print() const {
    CORE_TRACE(std::string(70, '~'));
    CORE_TRACE("type=" + type);
    CORE_TRACE("weight=" + core::numberToText(weight));
    CORE_TRACE("max_age=" + core::numberToText(max_age));
    CORE_TRACE("move_speed=" + core::numberToText(move_speed));
    CORE_TRACE("speed_penalty=" + core::numberToText(speed_penalty));
    CORE_TRACE("damage=" + core::numberToText(damage));
    CORE_TRACE("damage_rate=" + core::numberToText(damage_rate));
}

CORE_REGISTER(PhenomenonDefinition) {
    CORE_ADD_FIELDS(PhenomenonDefinition, type, weight, max_age, move_speed, speed_penalty, damage, damage_rate)
    b.readOnlyStaticField("object_fields", &PhenomenonDefinition::object_fields);
}

}  // namespace definitions::world
