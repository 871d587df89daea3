/*
 * Builds the actor in two stages, make_shared and then construct, and puts it on the "Player"
 * layer after the base set-up.
 */
#include "docked/DockLocation.h"

namespace docked {

std::shared_ptr<DockLocation> DockLocation::create() {
    auto location = std::make_shared<DockLocation>();
    location->construct();
    return location;
}

void DockLocation::construct() {
    Actor::construct();
    setLayerByName("Player");
}

void DockLocation::_update() { Actor::_update(); }

CORE_REGISTER(DockLocation) {}

}  // namespace docked
