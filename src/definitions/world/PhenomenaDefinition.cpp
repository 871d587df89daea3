/*
 * Turns a map's text properties into numeric hazard settings by matching names. initialise sets
 * the map-wide fields first, then builds one phenomenon per kind, and every number passes through
 * reflectField, which finds the text, reads it and sets the field by name.
 */
#include "definitions/world/PhenomenaDefinition.h"

#include <cmath>

#include "definitions/DefinitionFile.h"

namespace definitions::world {

const std::vector<std::string> PhenomenaDefinition::object_fields{"phenomena_rate", "phenomena_chance",
                                                                  "phenomena_limit"};
// Each kind is both the key in phenomena_definitions and the prefix of its properties, so "comet"
// with "weight" reads "comet.weight".
const std::vector<std::string> PhenomenaDefinition::phenomenon_keys{"blackhole", "mineralStorm", "ionStorm", "comet",
                                                                    "laneAsteroid"};

void PhenomenaDefinition::initialise(const core::DynMap& extraData) {
    phenomena_definitions.clear();
    for (const std::string& name : object_fields) reflectField(this, name, name, extraData);
    for (const std::string& kind : phenomenon_keys) {
        auto phenomenon = std::make_shared<PhenomenonDefinition>();
        for (const std::string& field : PhenomenonDefinition::object_fields)
            reflectField(phenomenon.get(), field, kind + "." + field, extraData);
        phenomenon->type = kind;
        phenomena_definitions[kind] = phenomenon;
    }
}

void PhenomenaDefinition::reflectField(core::Object* target, const std::string& fieldName,
                                       const std::string& propertyName, const core::DynMap& extraData) {
    double value = 0;
    if (const std::string* text = DefinitionFile::find(extraData, propertyName)) value = DefinitionFile::readReal(*text);
    // A value that is not finite leaves the field as it was: 0 in a newly made phenomenon, but the
    // former value of a map-wide field when initialise runs again.
    if (std::isfinite(value) && target) core::setField(*target, fieldName, core::Dynamic(value));
}

CORE_REGISTER(PhenomenaDefinition) {
    CORE_ADD_FIELDS(PhenomenaDefinition, phenomena_rate, phenomena_chance, phenomena_limit, phenomena_definitions)
    b.readOnlyStaticField("object_fields", &PhenomenaDefinition::object_fields);
    b.readOnlyStaticField("phenomenon_keys", &PhenomenaDefinition::phenomenon_keys);
}

}  // namespace definitions::world
