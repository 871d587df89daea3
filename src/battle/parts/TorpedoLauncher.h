#pragma once
// The torpedo port of a ship (built from a WeaponTorpedo).

#include <memory>

#include "battle/parts/ShipPartWeapon.h"

namespace battle::parts {

class TorpedoLauncher : public ShipPartWeapon {
public:
    CORE_CLASS(TorpedoLauncher, "battle.parts.TorpedoLauncher", ShipPartWeapon)

    static std::shared_ptr<TorpedoLauncher> create();
};

}  // namespace battle::parts
