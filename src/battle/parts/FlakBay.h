#pragma once
// The special-weapon bay that launches flak bursts once charged. What it launches arrives
// with the ship parts.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class FlakBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(FlakBay, "battle.parts.FlakBay", ShipPartSpecialWeapon)

    static std::shared_ptr<FlakBay> create();
};

}  // namespace battle::parts
