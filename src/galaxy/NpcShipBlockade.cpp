#include "galaxy/NpcShipBlockade.h"

namespace galaxy {

std::shared_ptr<NpcShipBlockade> NpcShipBlockade::create() {
    auto icon = std::make_shared<NpcShipBlockade>();
    icon->construct();
    return icon;
}

CORE_REGISTER(NpcShipBlockade) {}

}  // namespace galaxy
