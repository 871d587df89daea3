/*
 * Makes buttons exclusive within a shared set: update runs the plain button step, and a click then
 * goes through select, which clears the whole set before marking this button.
 */
#include "qor/plugins/EntityButtonRadio.h"

#include "qor/game/Entity.h"

namespace qor::plugins {

std::shared_ptr<EntityButtonRadio> EntityButtonRadio::create(const std::string& buttonName,
                                                             const std::shared_ptr<game::Entity>& owner) {
    auto button = std::make_shared<EntityButtonRadio>();
    button->construct(buttonName, owner);
    return button;
}

void EntityButtonRadio::update() {
    EntityButton::update();
    if (mHit()) select();
}

// The loop deselects this button too, so selected is set after it. Null members and entities with
// another kind of button are skipped.
void EntityButtonRadio::select() {
    if (radioSet)
        for (const auto& member : *radioSet)
            if (auto radio = member ? std::dynamic_pointer_cast<EntityButtonRadio>(member->button) : nullptr)
                radio->deselect();
    selected = true;
}

void EntityButtonRadio::removed() {
    EntityButton::removed();
    radioSet = nullptr;  // the set holds this button's own entity
}

CORE_REGISTER(EntityButtonRadio) {}

}  // namespace qor::plugins
