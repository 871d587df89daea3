#pragma once
// A missile port ("MissilePort" in "items.dat").

#include <memory>

#include "definitions/item/Weapon.h"

namespace definitions::item {

class WeaponMissiles : public Weapon {
public:
    CORE_CLASS(WeaponMissiles, "definitions.item.WeaponMissiles", Weapon)

    static std::shared_ptr<WeaponMissiles> create();

};

}  // namespace definitions::item
