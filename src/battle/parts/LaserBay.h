#pragma once
// The special-weapon bay that launches the big laser once charged. What it launches arrives
// with the ship parts.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class LaserBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(LaserBay, "battle.parts.LaserBay", ShipPartSpecialWeapon)

    static std::shared_ptr<LaserBay> create();
};

}  // namespace battle::parts
