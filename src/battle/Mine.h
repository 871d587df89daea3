#pragma once
// A mine: it flies the munition's path from its start to its end point over 300 ticks,
// sinking (the player's) or rising (the enemy's) toward the other side's plane, lights up on
// arrival and then floats there, swaying, until the core of a capital ship of the other
// side passes over it (the middle third of the ship's picture each way); then it hits that
// ship, and every other one whose core holds it in that tick. A mine made to act like a
// bomb instead goes off on arrival, hitting every enemy capital ship closer than its blast
// radius, and then still strikes a ship whose core it landed in. Any hit on a mine, even of
// no damage, sets it off harmlessly.

#include <array>
#include <memory>

#include "battle/Munition.h"

namespace battle {

class Mine : public Munition {
public:
    CORE_CLASS(Mine, "battle.Mine", Munition)

    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;

    static constexpr double FLIGHT_TICKS = 300;
    static constexpr double BOW = 150;

    static std::shared_ptr<Mine> create();
    void construct();

    ImagePtr litFrame;  // shown from its arrival on
    bool actLikeBomb = false;
    std::array<double, 2> period{};     // sway divisors, x and y
    std::array<double, 2> offset{};     // sway phases in ticks
    std::array<double, 2> magnitude{};  // sway amplitudes
    int nearbyDistance = 0;             // a bomb's blast radius

    // Every capital ship of the other side strictly closer than the blast radius takes the
    // full damage.
    virtual void damageNearbyShips();

    void _init() override;
    void _update() override;
    void damaged(double amount, const std::shared_ptr<objects::Actor>& source) override;

private:
    void sway();
    void followDepth(double t);
    void goOffAsBomb();
    void strikeShipsOver();
};

}  // namespace battle
