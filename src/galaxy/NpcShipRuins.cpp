/*
 * Makes a wreck icon with a random lifetime that plays its wreckage frames on itself.
 */
#include "galaxy/NpcShipRuins.h"

#include "core/PlainRandom.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace galaxy {

std::shared_ptr<NpcShipRuins> NpcShipRuins::create() {
    auto icon = std::make_shared<NpcShipRuins>();
    icon->construct();
    return icon;
}

void NpcShipRuins::construct() {
    NpcShipDrift::construct();
    // The random part is added to a floor of 1000 and the sum cut to whole ticks.
    lifetime = static_cast<int>(LIFETIME_SPREAD * core::PlainRandom::next() + RUINS_LIFETIME_LOW);
}

void NpcShipRuins::_init() { getHelper()->animate(qor::resource::Resources::getImageArray("wreckage.png")); }

void NpcShipRuins::holdAnimation() {
    // There may be no animator yet.
    if (animator) animator->pauseWhenDone = true;
}

CORE_REGISTER(NpcShipRuins) {}

}  // namespace galaxy
