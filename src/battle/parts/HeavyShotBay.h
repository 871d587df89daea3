#pragma once
// A bay that launches one heavy shot: one tick after the launch sound the shot leaves, and the
// bay is busy for 10 ticks. An enemy bay hidden behind the middle ground at that moment loses
// its shot. The kinds give the shot (fire).

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class HeavyShotBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(HeavyShotBay, "battle.parts.HeavyShotBay", ShipPartSpecialWeapon)

    static constexpr int BUSY_TICKS = 10;

    int stateIdle = 0;
    int stateLaunch = 1;

    bool canLaunch() override { return state == stateIdle; }
    void _launch() override;
    void _update() override;

protected:
    // The shot, one tick after the launch.
    virtual void fire() = 0;
    // An enemy bay behind the middle ground holds its fire.
    bool shotBlocked();
};

}  // namespace battle::parts
