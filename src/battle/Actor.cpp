/*
 * Creates battle actors in two steps, make_shared and then construct, which sets the starting
 * values before the entity's own construct runs.
 */
#include "battle/Actor.h"

namespace battle {

std::shared_ptr<Actor> Actor::create() {
    auto actor = std::make_shared<Actor>();
    actor->construct();
    return actor;
}

void Actor::construct() {
    health = totalHealth = 1;
    depth = 1;
    side = 0;
    qor::game::Entity::construct();
}

CORE_FIELDS(Actor, depth, side, health, totalHealth, initialX, initialY)

}  // namespace battle
