#pragma once
// Laser upgrade: a use runs its course, but no part of the battle reads it.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemImprovedLaser : public BridgeItem {
public:
    CORE_CLASS(BridgeItemImprovedLaser, "definitions.item.BridgeItemImprovedLaser", BridgeItem)

    static std::shared_ptr<BridgeItemImprovedLaser> create();
    void construct();

    std::string imageName() const override { return "improved_laser.png"; }
};

}  // namespace definitions::item
