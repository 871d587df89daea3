#pragma once
// A trade lane on the galaxy map between two planets. What stands here is what the player's
// encounter record reads: the two end planets and whether the lane is dangerous (loot never
// drifts onto one). Its drawing and hazards arrive with the galaxy map.

#include <memory>

#include "qor/game/Entity.h"

namespace galaxy {

class TradeLane : public qor::game::Entity {
public:
    CORE_CLASS(TradeLane, "galaxy.TradeLane", qor::game::Entity)

    static std::shared_ptr<TradeLane> create();

    std::shared_ptr<qor::game::Entity> planetA;
    std::shared_ptr<qor::game::Entity> planetB;
    bool isDangerous = false;
};

}  // namespace galaxy
