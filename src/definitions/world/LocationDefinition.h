#pragma once
// A planet, station or jump gate placed on a solar-system map, or a solar system's icon on
// the overview map.

#include "definitions/world/EntityDefinition.h"

namespace definitions::world {

class LocationDefinition : public EntityDefinition {
public:
    CORE_CLASS(LocationDefinition, "definitions.world.LocationDefinition", EntityDefinition)

    // On a solar-system map the dock location number; on the overview the solar system's.
    int number = 0;
};

}  // namespace definitions::world
