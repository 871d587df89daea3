#pragma once
// The repair bay ("RepairBay" in "items.dat"): it launches drones that mend the hull.

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/SpecialWeapon.h"

namespace definitions::item {

class SpecialWeaponRepair : public SpecialWeapon {
public:
    CORE_CLASS(SpecialWeaponRepair, "definitions.item.SpecialWeaponRepair", SpecialWeapon)

    static std::shared_ptr<SpecialWeaponRepair> create();
    void construct();

    double repairRate = 0;   // "Repair Rate"
    double totalRepair = 0;  // "Total Repair"

    std::vector<std::string> getStats() const override { return {"repairRate", "rechargeTicks", "totalRepair", "weaponsLevel"}; }
};

}  // namespace definitions::item
