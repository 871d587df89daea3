#include "galaxy/NpcShipRuins.h"

namespace galaxy {

std::shared_ptr<NpcShipRuins> NpcShipRuins::create() {
    auto icon = std::make_shared<NpcShipRuins>();
    icon->construct();
    return icon;
}

CORE_REGISTER(NpcShipRuins) {}

}  // namespace galaxy
