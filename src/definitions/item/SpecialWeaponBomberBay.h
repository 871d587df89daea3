/*
 * Declares a bay whose record can set its launch count, recharge, damage and level; salvoCount is
 * not among its stats, so loading leaves it at 1.
 */
#pragma once
// The bomber bay ("BomberBay" in "items.dat").

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/SpecialWeapon.h"

namespace definitions::item {

class SpecialWeaponBomberBay : public SpecialWeapon {
public:
    CORE_CLASS(SpecialWeaponBomberBay, "definitions.item.SpecialWeaponBomberBay", SpecialWeapon)

    static std::shared_ptr<SpecialWeaponBomberBay> create();
    void construct();

    std::vector<std::string> getStats() const override { return {"launchCount", "rechargeTicks", "damage", "weaponsLevel"}; }
};

}  // namespace definitions::item
