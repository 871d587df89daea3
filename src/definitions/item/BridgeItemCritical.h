#pragma once
// Targeting computer: while in use, attribute / 100 is added to the chance of a critical hit and
// outgoing damage is multiplied by 1 + attribute / 100.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemCritical : public BridgeItem {
public:
    CORE_CLASS(BridgeItemCritical, "definitions.item.BridgeItemCritical", BridgeItem)

    static std::shared_ptr<BridgeItemCritical> create();
    void construct();

    std::string imageName() const override { return "improved_critical.png"; }
};

}  // namespace definitions::item
