/*
 * Lowers the ship towards its pad, braking as it nears and playing its turning frames on the way.
 * Without the pad it stays where it is.
 */
#include "objects/DockedShipPadShip.h"

#include <algorithm>

#include "objects/DockedShipPad.h"

namespace objects {

std::shared_ptr<DockedShipPadShip> DockedShipPadShip::create() {
    auto ship = std::make_shared<DockedShipPadShip>();
    ship->construct();
    return ship;
}

void DockedShipPadShip::construct() {
    Actor::construct();
    setLayerByName("BeforePlayer");
}

// Its own descent only: no drift and no shake of the actor's step.
void DockedShipPadShip::_update() {
    const auto target = pad.lock();
    if (!target) return;
    position->y += landdy;
    // Past the pad's height the speed drops to zero for good; the ship is not moved back up to it.
    const double padY = target->position->y;
    if (padY < position->y) landdy = 0;
    else if (padY - BRAKE_ZONE < position->y) landdy *= BRAKE;
    if (padY - TURN_ZONE >= position->y) return;
    ++turnProgress;
    if (!frames || frames->empty()) return;
    const auto last = static_cast<int>(frames->size()) - 1;
    // The count goes on after landing, so the index is capped and the last frame stays.
    setImage((*frames)[static_cast<std::size_t>(std::min(turnProgress / TICKS_PER_FRAME, last))]);
}

CORE_FIELDS(DockedShipPadShip, pad, landdy, frames, turnProgress)

}  // namespace objects
