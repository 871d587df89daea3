#pragma once
// A small drone that circles its ship and mends its hull. What stands here is what the
// repair devices set on it; its orbit and repair beam arrive with the craft.

#include <memory>

#include "battle/Actor.h"

namespace battle {

class Ship;

class RepairDroid : public Actor {
public:
    CORE_CLASS(RepairDroid, "battle.RepairDroid", Actor)

    static std::shared_ptr<RepairDroid> create();

    std::weak_ptr<Ship> parentShip;  // the ship it serves
};

}  // namespace battle
