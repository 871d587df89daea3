#pragma once
// Missile upgrade: a use runs its course, but no part of the battle reads it.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemImprovedMissiles : public BridgeItem {
public:
    CORE_CLASS(BridgeItemImprovedMissiles, "definitions.item.BridgeItemImprovedMissiles", BridgeItem)

    static std::shared_ptr<BridgeItemImprovedMissiles> create();
    void construct();

    std::string imageName() const override { return "improved_missiles.png"; }
};

}  // namespace definitions::item
