#pragma once
// The map of one solar system, with its planets, stations and jump gates.

#include "definitions/world/SpaceMapDefinition.h"

namespace definitions::world {

class SolarSystemDefinition : public SpaceMapDefinition {
public:
    CORE_CLASS(SolarSystemDefinition, "definitions.world.SolarSystemDefinition", SpaceMapDefinition)
};

}  // namespace definitions::world
