/*
 * Declares a bay that lists both salvoCount and launchCount as stats, so its record can replace
 * the default of 1 in either, and copies regain both.
 */
#pragma once
// The flak bay ("FlakBay" in "items.dat").

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/SpecialWeapon.h"

namespace definitions::item {

class SpecialWeaponFlakBay : public SpecialWeapon {
public:
    CORE_CLASS(SpecialWeaponFlakBay, "definitions.item.SpecialWeaponFlakBay", SpecialWeapon)

    static std::shared_ptr<SpecialWeaponFlakBay> create();
    void construct();

    std::vector<std::string> getStats() const override { return {"rechargeTicks", "damage", "weaponsLevel", "salvoCount", "launchCount"}; }
};

}  // namespace definitions::item
