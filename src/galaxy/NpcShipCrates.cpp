#include "galaxy/NpcShipCrates.h"

namespace galaxy {

std::shared_ptr<NpcShipCrates> NpcShipCrates::create() {
    auto icon = std::make_shared<NpcShipCrates>();
    icon->construct();
    return icon;
}

CORE_REGISTER(NpcShipCrates) {}

}  // namespace galaxy
