#pragma once
// A turning laser cannon ("AutoLaser" in "items.dat").

#include <memory>

#include "definitions/item/Weapon.h"

namespace definitions::item {

class WeaponAimableCannon : public Weapon {
public:
    CORE_CLASS(WeaponAimableCannon, "definitions.item.WeaponAimableCannon", Weapon)

    static std::shared_ptr<WeaponAimableCannon> create();

};

}  // namespace definitions::item
