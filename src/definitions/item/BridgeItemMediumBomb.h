#pragma once
// Tyke bomb, mark 2: one bomb of 5000 damage that flies off above the ship and goes off
// within 400 units of an enemy.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemMediumBomb : public BridgeItem {
public:
    CORE_CLASS(BridgeItemMediumBomb, "definitions.item.BridgeItemMediumBomb", BridgeItem)

    static std::shared_ptr<BridgeItemMediumBomb> create();
    void construct();

    static constexpr double DAMAGE = 5000;
    // How close an enemy must come for the bomb to go off.
    static constexpr double NEARBY_DISTANCE = 400;

    std::string imageName() const override { return "mediumbomb.png"; }
};

}  // namespace definitions::item
