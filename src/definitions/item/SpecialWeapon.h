#pragma once
// A special-weapon bay: fitted into one of a ship's special-weapon slots, it becomes a bay
// part that charges up in battle and is launched by the player's click or the enemy's
// choice. The base holds every number a bay may need; each bay class chooses its stats, its
// short name and the part it builds. Bays are sold, and gear generation weighs them by
// their spawn level.

#include <memory>

#include "definitions/item/ItemDefinition.h"

namespace definitions::item {

class SpecialWeapon : public ItemDefinition {
public:
    CORE_CLASS(SpecialWeapon, "definitions.item.SpecialWeapon", ItemDefinition)

    static std::shared_ptr<SpecialWeapon> create();
    void construct();

    double fuelCost = 0;         // never set: the bay part takes its fuel cost from rechargeTicks
    double rechargeTicks = 0;    // ticks to charge; "Recharge Time"
    double damage = 0;
    double launchCount = 1;
    int lastFiredWorldTicks = 0; // the world tick of the last launch: the charge carries over
    double damageChance = 0;     // of the EMP bay
    int salvoCount = 1;
    int focus = 0;               // of the laser bay
    int homing = 0;              // of the missile bay

    ImagePtr getIcon() override;
    // The charge as the world sees it: 0 just launched, 1 ready.
    virtual double getProgress() const;
};

}  // namespace definitions::item
