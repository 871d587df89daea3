#pragma once
// Combat drones: three armed drones that circle the ship and shoot at its enemies.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemLaserDrone : public BridgeItem {
public:
    CORE_CLASS(BridgeItemLaserDrone, "definitions.item.BridgeItemLaserDrone", BridgeItem)

    static std::shared_ptr<BridgeItemLaserDrone> create();
    void construct();

    static constexpr int DRONES = 3;

    std::string imageName() const override { return "laserdrone.png"; }
};

}  // namespace definitions::item
