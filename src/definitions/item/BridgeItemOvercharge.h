#pragma once
// Overclock: the ship's bays fire by themselves for 500 ticks.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemOvercharge : public BridgeItem {
public:
    CORE_CLASS(BridgeItemOvercharge, "definitions.item.BridgeItemOvercharge", BridgeItem)

    static std::shared_ptr<BridgeItemOvercharge> create();
    void construct();

    static constexpr int OVERCHARGE_TICKS = 500;

    std::string imageName() const override { return "overcharge.png"; }
};

}  // namespace definitions::item
