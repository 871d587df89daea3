#pragma once
// Flight booster: while in use, the ship's flight from battle takes 1 + attribute / 100 times
// less time.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemImprovedFlee : public BridgeItem {
public:
    CORE_CLASS(BridgeItemImprovedFlee, "definitions.item.BridgeItemImprovedFlee", BridgeItem)

    static std::shared_ptr<BridgeItemImprovedFlee> create();
    void construct();

    std::string imageName() const override { return "improved_flee.png"; }
};

}  // namespace definitions::item
