#include "galaxy/NpcShipCrates.h"

#include "galaxy/TradeLane.h"
#include "qor/tools/Point.h"

namespace galaxy {

std::shared_ptr<NpcShipCrates> NpcShipCrates::create() {
    auto icon = std::make_shared<NpcShipCrates>();
    icon->construct();
    return icon;
}

void NpcShipCrates::construct() {
    NpcShipIcon::construct();
    isAShip = false;
}

void NpcShipCrates::setLane(const std::shared_ptr<TradeLane>& lane, const qor::tools::Point& at) {
    position->x = at.x;
    position->y = at.y;
    hoveringTradeLane = lane;
    if (lane) ++lane->loot_counter;
}

CORE_REGISTER(NpcShipCrates) {}

}  // namespace galaxy
