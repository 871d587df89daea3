/*
 * Declares a bay with the same stat list as the bomber bay, so the same values are read from its
 * record and restored on its copies.
 */
#pragma once
// The fighter bay ("FighterBay" in "items.dat").

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/SpecialWeapon.h"

namespace definitions::item {

class SpecialWeaponFighterBay : public SpecialWeapon {
public:
    CORE_CLASS(SpecialWeaponFighterBay, "definitions.item.SpecialWeaponFighterBay", SpecialWeapon)

    static std::shared_ptr<SpecialWeaponFighterBay> create();
    void construct();

    std::vector<std::string> getStats() const override { return {"launchCount", "rechargeTicks", "damage", "weaponsLevel"}; }
};

}  // namespace definitions::item
