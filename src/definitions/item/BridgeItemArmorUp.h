#pragma once
// Armour plating: while in use, incoming damage is divided by 1 + attribute / 100. The battle ship
// reads it from the device's in-use bridge part.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemArmorUp : public BridgeItem {
public:
    CORE_CLASS(BridgeItemArmorUp, "definitions.item.BridgeItemArmorUp", BridgeItem)

    static std::shared_ptr<BridgeItemArmorUp> create();
    void construct();

    std::string imageName() const override { return "armorup.png"; }
};

}  // namespace definitions::item
