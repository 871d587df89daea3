#pragma once
// Drop the cargo and flee: with an empty hold the ship flees at once; with goods aboard the
// player is asked to throw them overboard first. Its battle button is lit while the ship flees.
// No record of "items.dat" makes one.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemCargoFlee : public BridgeItem {
public:
    CORE_CLASS(BridgeItemCargoFlee, "definitions.item.BridgeItemCargoFlee", BridgeItem)

    static std::shared_ptr<BridgeItemCargoFlee> create();
    void construct();

    std::string imageName() const override { return "flee_cargo.png"; }
};

}  // namespace definitions::item
