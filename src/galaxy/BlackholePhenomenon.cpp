/*
 * Gives the shared hazard behaviour the black hole's picture.
 */
#include "galaxy/BlackholePhenomenon.h"

#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace galaxy {

std::shared_ptr<BlackholePhenomenon> BlackholePhenomenon::create(const Manager& manager, const Kind& definition) {
    auto p = std::make_shared<BlackholePhenomenon>();
    p->construct(manager, definition);
    return p;
}

void BlackholePhenomenon::_init() {
    // Comes before the base _init, which takes the collision reach from the width and height.
    getHelper()->animate(qor::resource::Resources::getImageArray("blackhole.png"));
    BasePhenomenon::_init();
}

CORE_REGISTER(BlackholePhenomenon) {}

}  // namespace galaxy
