#pragma once
// The torpedo launcher of a ship (built from a WeaponTorpedo): at its item's rate of fire it
// sends a torpedo gliding past the last enemy capital ship of the field, sinking toward the
// far plane; four torpedoes in five can strike it. A target too far to the right (a glide
// of more than 600 units) is left alone.

#include <memory>

#include "battle/parts/ShipPartWeapon.h"

namespace battle::parts {

class TorpedoLauncher : public ShipPartWeapon {
public:
    CORE_CLASS(TorpedoLauncher, "battle.parts.TorpedoLauncher", ShipPartWeapon)

    static constexpr double MAX_GLIDE = 600;

    static std::shared_ptr<TorpedoLauncher> create();

    void _update() override;
    void _launch() override;

private:
    std::shared_ptr<objects::Actor> lastEnemyShip();
};

}  // namespace battle::parts
