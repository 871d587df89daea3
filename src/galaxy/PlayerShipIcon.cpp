#include "galaxy/PlayerShipIcon.h"

#include "galaxy/LocationHint.h"
#include "galaxy/PlanetIcon.h"

namespace galaxy {

std::shared_ptr<PlayerShipIcon> PlayerShipIcon::create() {
    auto icon = std::make_shared<PlayerShipIcon>();
    icon->construct();
    return icon;
}

void PlayerShipIcon::_init() { LocationHint::create(self<PlayerShipIcon>()); }

void PlayerShipIcon::cleanUp() {
    ShipIcon::cleanUp();
    flyQueue = nullptr;
}

CORE_FIELDS(PlayerShipIcon, flyQueue)

}  // namespace galaxy
