#pragma once
// The bay that launches the big laser: one tick after the launch sound a full-size laser
// leaves, already 100 units along its line; the bay is busy for 10 ticks. An enemy bay
// hidden behind the middle ground at that moment loses its shot.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class LaserBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(LaserBay, "battle.parts.LaserBay", ShipPartSpecialWeapon)

    static constexpr int BUSY_TICKS = 10;

    static std::shared_ptr<LaserBay> create();

    int stateIdle = 0;
    int stateLaunch = 1;

    bool canLaunch() override { return state == stateIdle; }
    ImagePtr getIcon() override;
    void _launch() override;
    void _update() override;

protected:
    // The shot, one tick after the launch.
    virtual void fire();
    // An enemy bay behind the middle ground holds its fire.
    bool shotBlocked();
};

}  // namespace battle::parts
