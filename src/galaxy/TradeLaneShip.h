#pragma once
// A small trader flying a safe lane from one end to the other, for show only; it fades with
// its lane and leaves at the far end.

#include <memory>

#include "qor/game/Entity.h"

namespace galaxy {

class TradeLane;

class TradeLaneShip : public qor::game::Entity {
public:
    CORE_CLASS(TradeLaneShip, "galaxy.TradeLaneShip", qor::game::Entity)

    static std::shared_ptr<TradeLaneShip> create();
    void construct();

    double startX = 0, startY = 0;
    double endX = 0, endY = 0;
    double speed = 1.0;  // map units per tick
    std::weak_ptr<TradeLane> lane;

    void _update() override;
};

}  // namespace galaxy
