#include "gui/InterfaceBase.h"

namespace gui {

std::shared_ptr<InterfaceBase> InterfaceBase::create() {
    auto e = std::make_shared<InterfaceBase>();
    e->construct();
    return e;
}

void InterfaceBase::construct() {
    // Set before the entity joins its scene: the entity construction keeps it.
    updateDespitePaused = true;
    qor::game::Entity::construct();
}

CORE_REGISTER(InterfaceBase) {}

}  // namespace gui
