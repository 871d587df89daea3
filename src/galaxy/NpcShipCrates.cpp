/*
 * Builds floating crates on top of NpcShipDrift and gives their picture a frame timing of its own.
 */
#include "galaxy/NpcShipCrates.h"

#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace galaxy {

std::shared_ptr<NpcShipCrates> NpcShipCrates::create() {
    auto icon = std::make_shared<NpcShipCrates>();
    icon->construct();
    return icon;
}

void NpcShipCrates::construct() {
    NpcShipDrift::construct();
    // Has to follow the base construct(), which reaches NpcShipIcon::construct() and sets this to
    // true.
    allowGeneralAttacks = false;
}

void NpcShipCrates::createShipBody() {
    NpcShipDrift::createShipBody();
    shipBody->getHelper()->animate(qor::resource::Resources::getImageArray("crates.png"), FRAME_DELAY);
}

CORE_REGISTER(NpcShipCrates) {}

}  // namespace galaxy
