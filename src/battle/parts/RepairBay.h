#pragma once
// The special-weapon bay that launches repair drones once charged. What it launches arrives
// with the ship parts.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class RepairBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(RepairBay, "battle.parts.RepairBay", ShipPartSpecialWeapon)

    static std::shared_ptr<RepairBay> create();
};

}  // namespace battle::parts
