#pragma once
// A planet as a record of its own. Planets are dock locations and map locations in this
// game, so nothing makes one; the class stands ready for data that wants it.

#include "core/Object.h"

namespace definitions::world {

class PlanetDefinition : public core::Object {
public:
    CORE_CLASS(PlanetDefinition, "definitions.world.PlanetDefinition", core::Object)
};

}  // namespace definitions::world
