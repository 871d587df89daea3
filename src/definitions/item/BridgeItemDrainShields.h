#pragma once
// Drain drone: every tick of its use it moves attribute / 100000 of the enemy's full health
// from the enemy to the ship.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemDrainShields : public BridgeItem {
public:
    CORE_CLASS(BridgeItemDrainShields, "definitions.item.BridgeItemDrainShields", BridgeItem)

    static std::shared_ptr<BridgeItemDrainShields> create();
    void construct();

    std::string imageName() const override { return "draindrone.png"; }
};

}  // namespace definitions::item
