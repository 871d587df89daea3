#pragma once
// The parameters of one kind of hazard on a space map (black holes, mineral storms, ion
// storms, comets, asteroid fields on lanes): how often it is picked, how long it lives, how
// it moves and slows ships, and the damage it deals. Times are in seconds.

#include <string>
#include <vector>

#include "core/Object.h"

namespace definitions::world {

class PhenomenonDefinition : public core::Object {
public:
    CORE_CLASS(PhenomenonDefinition, "definitions.world.PhenomenonDefinition", core::Object)

    std::string type;          // the kind's name
    double weight = 0;         // relative odds of being picked; 0: never
    double max_age = 0;        // lifetime
    double move_speed = 0;     // a multiplier of its direction of travel
    double speed_penalty = 0;  // how much it slows ships
    double damage = 0;         // none unless above 0
    double damage_rate = 0;    // between damage steps

    // The numeric fields a map's extra data sets, as "kind.field" properties.
    static const std::vector<std::string> object_fields;

    // A rule of 70 "~", then one "field=value" line per field, through the trace.
    virtual void print() const;
};

}  // namespace definitions::world
