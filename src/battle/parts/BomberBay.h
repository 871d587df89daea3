#pragma once
// The special-weapon bay that launches bombers once charged. What it launches arrives
// with the ship parts.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class BomberBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(BomberBay, "battle.parts.BomberBay", ShipPartSpecialWeapon)

    static std::shared_ptr<BomberBay> create();
};

}  // namespace battle::parts
