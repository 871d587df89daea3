#include "galaxy/ShipIcon.h"

#include "galaxy/PlanetIcon.h"

namespace galaxy {

std::shared_ptr<ShipIcon> ShipIcon::create() {
    auto icon = std::make_shared<ShipIcon>();
    icon->construct();
    return icon;
}

void ShipIcon::cleanUp() {
    GalaxyEntity::cleanUp();
    onPlanet = nullptr;
    target = nullptr;
}

CORE_FIELDS(ShipIcon, onPlanet, target, speedPenalty)

}  // namespace galaxy
