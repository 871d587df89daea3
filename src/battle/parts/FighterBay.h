#pragma once
// The special-weapon bay that launches fighters once charged. What it launches arrives
// with the ship parts.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class FighterBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(FighterBay, "battle.parts.FighterBay", ShipPartSpecialWeapon)

    static std::shared_ptr<FighterBay> create();
};

}  // namespace battle::parts
