#pragma once
// The missile launcher of a ship (built from a WeaponMissiles): while its target is within
// 300 units to either side it fires on average 0.75 missiles a second, each leaving at a
// random upward angle; the player's fly to where the mouse was, the enemy's home on their
// target. It is drawn to flares.

#include <memory>

#include "battle/parts/ShipPartWeapon.h"

namespace battle::parts {

class MissileLauncher : public ShipPartWeapon {
public:
    CORE_CLASS(MissileLauncher, "battle.parts.MissileLauncher", ShipPartWeapon)

    static constexpr double REACH = 300;
    static constexpr double CHANCE = 0.0075;

    static std::shared_ptr<MissileLauncher> create();

    bool attractedToFlares() override { return true; }
    void _update() override;
    void _launch() override;
};

}  // namespace battle::parts
