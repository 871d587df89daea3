#pragma once
// The fixed laser cannon of a ship (built from a WeaponCannon).

#include <memory>

#include "battle/parts/ShipPartWeapon.h"

namespace battle::parts {

class Cannon : public ShipPartWeapon {
public:
    CORE_CLASS(Cannon, "battle.parts.Cannon", ShipPartWeapon)

    static std::shared_ptr<Cannon> create();
};

}  // namespace battle::parts
