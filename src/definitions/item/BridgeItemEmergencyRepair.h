#pragma once
// Repair drones: three drones that mend the ship, launched wherever the device is used.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemEmergencyRepair : public BridgeItem {
public:
    CORE_CLASS(BridgeItemEmergencyRepair, "definitions.item.BridgeItemEmergencyRepair", BridgeItem)

    static std::shared_ptr<BridgeItemEmergencyRepair> create();
    void construct();

    static constexpr int DRONES = 3;
    // The drones start scattered about the ship.
    static constexpr double SPREAD_X = 300;
    static constexpr double SPREAD_Y = 100;

    std::string imageName() const override { return "emergency_repair.png"; }
    bool sceneAppropriate(const ScenePtr&) override { return true; }
};

}  // namespace definitions::item
