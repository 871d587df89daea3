#pragma once
// The shield bubble of a battle ship: it opens over half a second, stays four seconds,
// closes over half a second and removes itself. While it exists the ship's damage rule
// blocks every hit; the bubble itself is only the picture and its timing.

#include <memory>
#include <vector>

#include "qor/game/Entity.h"

namespace battle {

class Ship;

class ShipShield : public qor::game::Entity {
public:
    CORE_CLASS(ShipShield, "battle.ShipShield", qor::game::Entity)

    static constexpr int OPENING_TICKS = 50;
    static constexpr int CLOSING_TICKS = 450;
    static constexpr int LIFE_TICKS = 500;

    static std::shared_ptr<ShipShield> create();

    std::shared_ptr<std::vector<std::shared_ptr<qor::flash::display::Image>>> frames;
    int shieldTicks = 0;

    // Rides on the ship: twice its size and upside down over the player's ship.
    virtual void setup(const std::shared_ptr<Ship>& ship);
    void _update() override;

    // The frame shown at that tick of the bubble's life.
    static int frameAt(int ticks);
};

}  // namespace battle
