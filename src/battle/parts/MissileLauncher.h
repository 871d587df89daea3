#pragma once
// The missile port of a ship (built from a WeaponMissiles); its missiles chase flares.

#include <memory>

#include "battle/parts/ShipPartWeapon.h"

namespace battle::parts {

class MissileLauncher : public ShipPartWeapon {
public:
    CORE_CLASS(MissileLauncher, "battle.parts.MissileLauncher", ShipPartWeapon)

    static std::shared_ptr<MissileLauncher> create();
};

}  // namespace battle::parts
