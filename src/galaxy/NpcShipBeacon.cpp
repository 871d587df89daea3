#include "galaxy/NpcShipBeacon.h"

namespace galaxy {

std::shared_ptr<NpcShipBeacon> NpcShipBeacon::create() {
    auto icon = std::make_shared<NpcShipBeacon>();
    icon->construct();
    return icon;
}

CORE_REGISTER(NpcShipBeacon) {}

}  // namespace galaxy
