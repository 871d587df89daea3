#pragma once
// A missile: it flies the munition's timed, bowed path (always bowing upward) to a point on
// its target, homing by default, turns its nose toward its direction of travel by at most 5
// degrees a tick and explodes when its flight time is up, damaging whatever of the other
// side is there by its item's "damage". Only flak destroys a missile.

#include <memory>

#include "battle/Munition.h"

namespace battle {

class Missile : public Munition {
public:
    CORE_CLASS(Missile, "battle.Missile", Munition)

    static constexpr double TURN_RATE = 5;
    static constexpr int STRAIGHT_TICKS = 5;  // the nose follows the path exactly until then

    static std::shared_ptr<Missile> create();
    void construct();

    void _init() override;
    void _update() override;

protected:
    bool bowsUpward() const override { return true; }

private:
    void explode(int hitDamage);
};

}  // namespace battle
