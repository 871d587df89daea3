#pragma once
// The base of a ship's main guns, which fire by themselves in battle. Guns are never sold:
// every one is deprecated. The four gun classes differ only in the battle part they build.

#include <memory>
#include <string>
#include <vector>

#include "definitions/item/ItemDefinition.h"

namespace definitions::item {

class Weapon : public ItemDefinition {
public:
    CORE_CLASS(Weapon, "definitions.item.Weapon", ItemDefinition)

    static std::shared_ptr<Weapon> create();
    void construct();

    double damage = 0;      // of each shot
    double rateOfFire = 0;  // "Rate of Fire"

    std::vector<std::string> getStats() const override { return {"damage", "rateOfFire", "weaponsLevel"}; }
};

}  // namespace definitions::item
