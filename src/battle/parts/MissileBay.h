#pragma once
// The special-weapon bay that launches missiles once charged. What it launches arrives
// with the ship parts.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class MissileBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(MissileBay, "battle.parts.MissileBay", ShipPartSpecialWeapon)

    static std::shared_ptr<MissileBay> create();
};

}  // namespace battle::parts
