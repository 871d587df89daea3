#pragma once
// The special-weapon bay that launches mines once charged. What it launches arrives
// with the ship parts.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class MineBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(MineBay, "battle.parts.MineBay", ShipPartSpecialWeapon)

    static std::shared_ptr<MineBay> create();
};

}  // namespace battle::parts
