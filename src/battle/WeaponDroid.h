#pragma once
// A small armed drone that circles its ship and shoots at the enemy for a while. What stands
// here is what the laser-drone device sets on it; its orbit and fire arrive with the craft.

#include <memory>

#include "battle/Actor.h"

namespace battle {

class Ship;

class WeaponDroid : public Actor {
public:
    CORE_CLASS(WeaponDroid, "battle.WeaponDroid", Actor)

    static std::shared_ptr<WeaponDroid> create();

    std::weak_ptr<Ship> parentShip;  // the ship it serves
};

}  // namespace battle
