/*
 * Builds the world in two steps: create allocates it, then construct appends its galaxy. A second
 * construct would append another galaxy.
 */
#include "definitions/world/WorldDefinition.h"

#include "definitions/world/GalaxyDefinition.h"

namespace definitions::world {

std::shared_ptr<WorldDefinition> WorldDefinition::create() {
    auto world = std::make_shared<WorldDefinition>();
    world->construct();
    return world;
}

void WorldDefinition::construct() { galaxies.push_back(GalaxyDefinition::create()); }

CORE_FIELDS(WorldDefinition, galaxies)

}  // namespace definitions::world
