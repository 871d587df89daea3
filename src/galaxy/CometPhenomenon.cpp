/*
 * Gives the shared hazard behaviour a comet's picture and lets a hit on a ship end it.
 */
#include "galaxy/CometPhenomenon.h"

#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace galaxy {

std::shared_ptr<CometPhenomenon> CometPhenomenon::create(const Manager& manager, const Kind& definition) {
    auto p = std::make_shared<CometPhenomenon>();
    p->construct(manager, definition);
    return p;
}

void CometPhenomenon::construct(const Manager& manager, const Kind& definition) {
    BasePhenomenon::construct(manager, definition);
    // Set after the base construct, which clears the flag.
    destroyed_on_impact = true;
}

void CometPhenomenon::_init() {
    // The base _init measures the picture, so it is set first.
    getHelper()->animate(qor::resource::Resources::getImageArray("comet.png"));
    BasePhenomenon::_init();
}

CORE_REGISTER(CometPhenomenon) {}

}  // namespace galaxy
