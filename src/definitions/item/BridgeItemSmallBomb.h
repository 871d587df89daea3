#pragma once
// Tyke bomb, mark 1: one bomb of 2000 damage that flies off above the ship and goes off
// within 250 units of an enemy.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemSmallBomb : public BridgeItem {
public:
    CORE_CLASS(BridgeItemSmallBomb, "definitions.item.BridgeItemSmallBomb", BridgeItem)

    static std::shared_ptr<BridgeItemSmallBomb> create();
    void construct();

    static constexpr double DAMAGE = 2000;
    // How close an enemy must come for the bomb to go off.
    static constexpr double NEARBY_DISTANCE = 250;

    std::string imageName() const override { return "smallbomb.png"; }
};

}  // namespace definitions::item
