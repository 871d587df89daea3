/*
 * Declares the mine bay as a special weapon with no fields of its own, just its own set-up and
 * list of stat names.
 */
#pragma once
// The mine bay ("MineBay" in "items.dat").

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/SpecialWeapon.h"

namespace definitions::item {

class SpecialWeaponMines : public SpecialWeapon {
public:
    CORE_CLASS(SpecialWeaponMines, "definitions.item.SpecialWeaponMines", SpecialWeapon)

    static std::shared_ptr<SpecialWeaponMines> create();
    // create() calls this once a shared_ptr owns the object.
    void construct();

    std::vector<std::string> getStats() const override { return {"launchCount", "rechargeTicks", "damage", "weaponsLevel", "salvoCount"}; }
};

}  // namespace definitions::item
