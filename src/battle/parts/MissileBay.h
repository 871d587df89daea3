#pragma once
// The missile bay: five ticks after a launch one missile leaves, each of a cycle of six at
// its own angle, homing when its item says so, with a small blast at the bay. It is drawn
// to flares.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class MissileBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(MissileBay, "battle.parts.MissileBay", ShipPartSpecialWeapon)

    static constexpr int DELAY = 5;
    static constexpr int CYCLE = 6;

    static std::shared_ptr<MissileBay> create();

    int stateIdle = 0;
    int stateLaunch = 1;
    int c = 0;  // the missile's place in the cycle of angles

    bool canLaunch() override { return state == stateIdle; }
    bool attractedToFlares() override { return true; }
    ImagePtr getIcon() override;
    void _launch() override { changeState(stateLaunch); }
    void _update() override;

private:
    void fire();
};

}  // namespace battle::parts
