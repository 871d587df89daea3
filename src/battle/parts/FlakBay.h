#pragma once
// The flak bay: one tick after the launch sound a flak shell bursts at the aim point and
// sets off one burst fewer than its item's launch count after it; the bay is busy for 10
// ticks. An enemy bay hidden behind the middle ground at that moment loses its shot.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class FlakBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(FlakBay, "battle.parts.FlakBay", ShipPartSpecialWeapon)

    static constexpr int BUSY_TICKS = 10;

    static std::shared_ptr<FlakBay> create();

    int stateIdle = 0;
    int stateLaunch = 1;

    bool canLaunch() override { return state == stateIdle; }
    void _launch() override;
    void _update() override;

private:
    void fire();
};

}  // namespace battle::parts
