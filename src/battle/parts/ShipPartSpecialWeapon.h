#pragma once
// The base of the special-weapon bays: battle parts that charge up and launch something (a
// big laser, flak, missiles, mines, EMP waves, drones, fighters or bombers). The charge is
// kept in world ticks in the bay's item, so it carries over from battle to battle. The
// launch, the enemy's timing and the glow arrive with the ship parts.

#include <memory>

#include "battle/parts/ShipPart.h"

namespace battle::parts {

class ShipPartSpecialWeapon : public ShipPart {
public:
    CORE_CLASS(ShipPartSpecialWeapon, "battle.parts.ShipPartSpecialWeapon", ShipPart)

    static std::shared_ptr<ShipPartSpecialWeapon> create();

    // The charge a launch needs: the bay's recharge time in ticks, or 100 for an item that
    // is no bay.
    virtual int fuelCost() const;
    // The charge gathered since the bay's last launch.
    void _init() override;
};

}  // namespace battle::parts
