#pragma once
// The big-laser bay ("LaserBay" in "items.dat"); a focused one keeps firing at one point.

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/SpecialWeapon.h"

namespace definitions::item {

class SpecialWeaponLaserBay : public SpecialWeapon {
public:
    CORE_CLASS(SpecialWeaponLaserBay, "definitions.item.SpecialWeaponLaserBay", SpecialWeapon)

    static std::shared_ptr<SpecialWeaponLaserBay> create();
    void construct();

    std::vector<std::string> getStats() const override { return {"rechargeTicks", "damage", "weaponsLevel", "salvoCount", "focus"}; }
};

}  // namespace definitions::item
