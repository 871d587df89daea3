#pragma once
// The base of a ship's main guns, which fire by themselves. Their aim and fire arrive with
// the ship parts.

#include <memory>

#include "battle/parts/ShipPart.h"

namespace battle::parts {

class ShipPartWeapon : public ShipPart {
public:
    CORE_CLASS(ShipPartWeapon, "battle.parts.ShipPartWeapon", ShipPart)

    static std::shared_ptr<ShipPartWeapon> create();
};

}  // namespace battle::parts
