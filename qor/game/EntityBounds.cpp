/*
 * Keeps the corners of the upright box centred on an entity's position, ignoring its rotation. The
 * box is a snapshot: call update after the entity moves or changes size.
 */
#include "qor/game/EntityBounds.h"

#include "qor/game/Entity.h"

namespace qor::game {

std::shared_ptr<EntityBounds> EntityBounds::create(const std::shared_ptr<Entity>& e) {
    auto b = std::make_shared<EntityBounds>();
    b->construct(e);
    return b;
}

void EntityBounds::construct(const std::shared_ptr<Entity>& e) {
    // The corners must exist before set, which writes into them through update.
    topLeft = tools::Point::create();
    bottomRight = tools::Point::create();
    set(e);
}

void EntityBounds::set(const std::shared_ptr<Entity>& e) {
    entity = e;
    update();
}

void EntityBounds::update() {
    const auto e = entity.lock();
    // With no entity the corners keep their last values.
    if (!e) return;
    const double w = e->getWidth(), h = e->getHeight();
    const double x = e->position->x, y = e->position->y;
    // At (100,50) and 40 by 20, this gives (80,40) and (120,60).
    topLeft->setValues(x - w / 2, y - h / 2);
    bottomRight->setValues(x + w / 2, y + h / 2);
}

CORE_REGISTER(EntityBounds) {
    b.field("entity", &EntityBounds::entity);
    b.field("topLeft", &EntityBounds::topLeft);
    b.field("bottomRight", &EntityBounds::bottomRight);
    b.method("update", &EntityBounds::update);
    b.method("set", &EntityBounds::set);
}

}  // namespace qor::game
