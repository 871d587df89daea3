/*
 * Declares the missile bay as a special weapon with no fields of its own, just its own set-up and
 * list of stat names.
 */
#pragma once
// The missile bay ("MissileBay" in "items.dat").

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/SpecialWeapon.h"

namespace definitions::item {

class SpecialWeaponMissileBay : public SpecialWeapon {
public:
    CORE_CLASS(SpecialWeaponMissileBay, "definitions.item.SpecialWeaponMissileBay", SpecialWeapon)

    static std::shared_ptr<SpecialWeaponMissileBay> create();
    void construct();

    // The mine bay's list with "homing" added at the end.
    std::vector<std::string> getStats() const override { return {"launchCount", "rechargeTicks", "damage", "weaponsLevel", "salvoCount", "homing"}; }
};

}  // namespace definitions::item
