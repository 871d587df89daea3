#pragma once
// The fixed laser cannon of a ship (built from a WeaponCannon): it fires a laser at a random
// point of its automatic target, the player's as well as the enemy's.

#include <memory>

#include "battle/parts/ShipPartWeapon.h"

namespace battle::parts {

class Cannon : public ShipPartWeapon {
public:
    CORE_CLASS(Cannon, "battle.parts.Cannon", ShipPartWeapon)

    static std::shared_ptr<Cannon> create();

    void _update() override;
    void _launch() override;
};

}  // namespace battle::parts
