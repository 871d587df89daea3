#pragma once
// The hyperdrive beacon the heads-up display gives every ship in battle: the ship flees. It spends
// nothing and never leaves a bridge, so it can be used again once recharged; its battle button
// is lit while the ship flees. No record of "items.dat" makes one.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemFlee : public BridgeItem {
public:
    CORE_CLASS(BridgeItemFlee, "definitions.item.BridgeItemFlee", BridgeItem)

    static std::shared_ptr<BridgeItemFlee> create();
    void construct();

    std::string imageName() const override { return "flee.png"; }
    void startUse(const ShipPtr& ship) override;
};

}  // namespace definitions::item
