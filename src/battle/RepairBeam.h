#pragma once
// The short beam a repair drone shows to its ship: a picture stretched from the drone (its
// end follows the drone) to where the ship stood when the beam was made, flickering, gone
// after 51 ticks.

#include <memory>
#include <vector>

#include "objects/Actor.h"

namespace battle {

class Ship;

class RepairBeam : public objects::Actor {
public:
    CORE_CLASS(RepairBeam, "battle.RepairBeam", objects::Actor)

    using Frames = std::vector<std::shared_ptr<qor::flash::display::Image>>;

    static constexpr int LIFE_TICKS = 50;

    static std::shared_ptr<RepairBeam> create();
    void construct();

    std::shared_ptr<Frames> anim;
    double startX = 0, startY = 0;
    double endX = 0, endY = 0;
    std::shared_ptr<qor::game::Entity> muzzle;
    std::weak_ptr<Ship> bay;
    double muzzleScale = 1.0;
    int damage = 0;
    std::weak_ptr<Ship> target;

    void _init() override;
    void _update() override;
    void _remove() override {}
};

}  // namespace battle
