#pragma once
// The base of every object of the battle field (ships, their parts, munitions, craft and
// loot): an entity that belongs to a side and stands on a pseudo-depth plane, with the
// health it is measured by. Only what the ship items and their bridge devices use stands
// here yet; the battle completes it (depth scaling, flashes, shaking, hit tests, damage).

#include <memory>

#include "qor/game/Entity.h"

namespace battle {

class Actor : public qor::game::Entity {
public:
    CORE_CLASS(Actor, "battle.Actor", qor::game::Entity)

    static std::shared_ptr<Actor> create();
    void construct();

    double depth = 1;       // 1 is the front plane; smaller is farther away
    int side = 0;           // 0 the player's side, 1 the enemy's
    double health = 1;
    double totalHealth = 1;
    double initialX = 0;    // where the actor started (a launcher sets it for its munitions)
    double initialY = 0;
};

}  // namespace battle
