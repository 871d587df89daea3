#pragma once
// The fixed geography the player flies through, built once when the world state loads and
// never saved: one galaxy of eight solar systems.

#include <memory>
#include <vector>

#include "core/Object.h"

namespace definitions::world {

class GalaxyDefinition;

class WorldDefinition : public core::Object {
public:
    CORE_CLASS(WorldDefinition, "definitions.world.WorldDefinition", core::Object)

    std::vector<std::shared_ptr<GalaxyDefinition>> galaxies;  // exactly one

    static std::shared_ptr<WorldDefinition> create();
    void construct();
};

}  // namespace definitions::world
