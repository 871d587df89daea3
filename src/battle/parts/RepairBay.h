#pragma once
// The repair bay: a launch releases three repair drones around the bay at once.

#include <memory>
#include <vector>

#include "battle/parts/ShipPartSpecialWeapon.h"

namespace battle::parts {

class RepairBay : public ShipPartSpecialWeapon {
public:
    CORE_CLASS(RepairBay, "battle.parts.RepairBay", ShipPartSpecialWeapon)

    static constexpr int DRONES = 3;
    static constexpr double SPREAD_X = 300, SPREAD_Y = 100;

    static std::shared_ptr<RepairBay> create();
    void construct();

    std::shared_ptr<std::vector<ImagePtr>> launchFrames;

    std::shared_ptr<objects::Actor> getTarget() override { return nullptr; }
    ImagePtr getIcon() override;
    void _launch() override;
};

}  // namespace battle::parts
