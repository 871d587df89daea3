#include "galaxy/PlayerShipIcon.h"

namespace galaxy {

std::shared_ptr<PlayerShipIcon> PlayerShipIcon::create() {
    auto icon = std::make_shared<PlayerShipIcon>();
    icon->construct();
    return icon;
}

CORE_FIELDS(PlayerShipIcon, target, onPlanet, flyQueue)

}  // namespace galaxy
