#pragma once
// The EMP bay ("EmpBay" in "items.dat"): its waves sweep craft and mines off the field.

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/SpecialWeapon.h"

namespace definitions::item {

class SpecialWeaponEMP : public SpecialWeapon {
public:
    CORE_CLASS(SpecialWeaponEMP, "definitions.item.SpecialWeaponEMP", SpecialWeapon)

    static std::shared_ptr<SpecialWeaponEMP> create();
    void construct();

    std::vector<std::string> getStats() const override { return {"rechargeTicks", "damageChance", "weaponsLevel"}; }
};

}  // namespace definitions::item
