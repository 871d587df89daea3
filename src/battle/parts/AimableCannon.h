#pragma once
// The armoured laser cannon (built from a WeaponAimableCannon): a cannon with a heavier beam.

#include <memory>

#include "battle/parts/ShipPartWeapon.h"

namespace battle::parts {

class AimableCannon : public ShipPartWeapon {
public:
    CORE_CLASS(AimableCannon, "battle.parts.AimableCannon", ShipPartWeapon)

    static std::shared_ptr<AimableCannon> create();

    void _update() override;
    void _launch() override;
};

}  // namespace battle::parts
