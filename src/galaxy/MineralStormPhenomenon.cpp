/*
 * Creation goes through the base's construct, and _init starts the storm's own animation before
 * handing over to the base set-up; everything else is inherited from BasePhenomenon.
 */
#include "galaxy/MineralStormPhenomenon.h"

#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace galaxy {

std::shared_ptr<MineralStormPhenomenon> MineralStormPhenomenon::create(const Manager& manager, const Kind& definition) {
    auto p = std::make_shared<MineralStormPhenomenon>();
    p->construct(manager, definition);
    return p;
}

void MineralStormPhenomenon::_init() {
    getHelper()->animate(qor::resource::Resources::getImageArray("mineralStorm.png"), 6);
    BasePhenomenon::_init();
}

CORE_REGISTER(MineralStormPhenomenon) {}

}  // namespace galaxy
