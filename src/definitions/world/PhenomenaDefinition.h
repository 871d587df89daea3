#pragma once
// A space map's hazard settings: how often the map tries to start a hazard, with what
// chance, how many may exist at once, and the parameters of each kind. Read from the map's
// extra data, where each property is named after the field it sets ("phenomena_rate",
// "comet.weight", ...) and copied into it by name.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "definitions/world/PhenomenonDefinition.h"

namespace definitions::world {

class PhenomenaDefinition : public core::Object {
public:
    CORE_CLASS(PhenomenaDefinition, "definitions.world.PhenomenaDefinition", core::Object)

    double phenomena_rate = 0;    // seconds between attempts to start one
    double phenomena_chance = 0;  // odds that an attempt starts one
    double phenomena_limit = 0;   // attempts only while fewer exist
    // One entry per kind of phenomenon_keys once initialised.
    std::map<std::string, std::shared_ptr<PhenomenonDefinition>> phenomena_definitions;

    static const std::vector<std::string> object_fields;
    static const std::vector<std::string> phenomenon_keys;

    // Fills the settings from a map's extra data; an absent or unreadable property is 0.
    virtual void initialise(const core::DynMap& extraData);
    // Copies one property, read as a real, into the target's field of that name when it
    // is a finite number; an absent property copies 0.
    virtual void reflectField(core::Object* target, const std::string& fieldName, const std::string& propertyName,
                              const core::DynMap& extraData);
};

}  // namespace definitions::world
