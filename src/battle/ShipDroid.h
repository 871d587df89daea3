#pragma once
// The base of the drones that circle a ship in battle: the orbit point spirals out from the
// ship's centre to a radius of 100 to 200 and turns a full circle in 1800 ticks, following
// the ship; the drone moves toward it by at most 1 unit a tick. Any hit destroys a drone.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace battle {

class Ship;

class ShipDroid : public objects::Actor {
public:
    CORE_CLASS(ShipDroid, "battle.ShipDroid", objects::Actor)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static constexpr double TURN = 0.2;

    static std::shared_ptr<ShipDroid> create();

    std::shared_ptr<Frames> frames;
    std::weak_ptr<Ship> parentShip;
    double eventualDist = 0;
    double dist = 0;
    double angle = 0;

    virtual void updatePosition();

    void _init() override;
    void _update() override;
    void damaged(double amount, const std::shared_ptr<objects::Actor>& source) override;
};

}  // namespace battle
