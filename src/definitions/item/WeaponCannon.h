#pragma once
// A fixed laser cannon ("ArmorLaser" in "items.dat"); hulls with gun slots carry one by default.

#include <memory>

#include "definitions/item/Weapon.h"

namespace definitions::item {

class WeaponCannon : public Weapon {
public:
    CORE_CLASS(WeaponCannon, "definitions.item.WeaponCannon", Weapon)

    static std::shared_ptr<WeaponCannon> create();

};

}  // namespace definitions::item
