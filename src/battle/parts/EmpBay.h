#pragma once
// The EMP bay: a launch sends two waves out from the bay at once, an active one (mirrored,
// quick) that may sweep away the craft, drones and mines of the field with the item's
// chance, and a larger, slower one that only shows. Only the player launches it.

#include <memory>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class EmpBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(EmpBay, "battle.parts.EmpBay", ShipPartSpecialWeapon)

    static constexpr int ACTIVE_SPEED = 3;
    static constexpr int SHOW_SPEED = 4;

    static std::shared_ptr<EmpBay> create();

    std::shared_ptr<objects::Actor> getTarget() override { return nullptr; }
    bool aiShouldLaunch() override { return false; }
    ImagePtr getIcon() override;
    void _launch() override;
};

}  // namespace battle::parts
