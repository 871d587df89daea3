#pragma once
// Fighter upgrade: while in use, the shots of the ship's fighters do 1 + attribute / 100 times
// their damage.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemImprovedFighters : public BridgeItem {
public:
    CORE_CLASS(BridgeItemImprovedFighters, "definitions.item.BridgeItemImprovedFighters", BridgeItem)

    static std::shared_ptr<BridgeItemImprovedFighters> create();
    void construct();

    std::string imageName() const override { return "improved_fighters.png"; }
};

}  // namespace definitions::item
