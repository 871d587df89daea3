#pragma once
// Tyke bomb, mark 3: one bomb of 10000 damage that flies off above the ship and goes off
// within 400 units of an enemy.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemLargeBomb : public BridgeItem {
public:
    CORE_CLASS(BridgeItemLargeBomb, "definitions.item.BridgeItemLargeBomb", BridgeItem)

    static std::shared_ptr<BridgeItemLargeBomb> create();
    void construct();

    static constexpr double DAMAGE = 10000;
    // How close an enemy must come for the bomb to go off.
    static constexpr double NEARBY_DISTANCE = 400;

    std::string imageName() const override { return "largebomb.png"; }
};

}  // namespace definitions::item
