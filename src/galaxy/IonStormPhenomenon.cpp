/*
 * Creation goes through the base's construct, and _init starts the storm's animation before
 * handing over to the base set-up; all other behaviour is inherited from BasePhenomenon.
 */
#include "galaxy/IonStormPhenomenon.h"

#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace galaxy {

std::shared_ptr<IonStormPhenomenon> IonStormPhenomenon::create(const Manager& manager, const Kind& definition) {
    auto p = std::make_shared<IonStormPhenomenon>();
    p->construct(manager, definition);
    return p;
}

void IonStormPhenomenon::_init() {
    getHelper()->animate(qor::resource::Resources::getImageArray("ionStorm.png"), 6);
    BasePhenomenon::_init();
}

CORE_REGISTER(IonStormPhenomenon) {}

}  // namespace galaxy
