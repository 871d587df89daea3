#pragma once
// The turning laser cannon of a ship (built from a WeaponAimableCannon).

#include <memory>

#include "battle/parts/ShipPartWeapon.h"

namespace battle::parts {

class AimableCannon : public ShipPartWeapon {
public:
    CORE_CLASS(AimableCannon, "battle.parts.AimableCannon", ShipPartWeapon)

    static std::shared_ptr<AimableCannon> create();
};

}  // namespace battle::parts
