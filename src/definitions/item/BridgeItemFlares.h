#pragma once
// Flare drones: three decoys drift away from the ship, one after another; enemy missiles chase them.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemFlares : public BridgeItem {
public:
    CORE_CLASS(BridgeItemFlares, "definitions.item.BridgeItemFlares", BridgeItem)

    static std::shared_ptr<BridgeItemFlares> create();
    void construct();

    static constexpr int FLARES = 3;
    // Ticks between one flare and the next.
    static constexpr int FLARE_DELAY = 20;

    std::string imageName() const override { return "flares.png"; }
};

}  // namespace definitions::item
