#pragma once
// Damage booster: a use runs its course, but no part of the battle reads it.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemExtraDamage : public BridgeItem {
public:
    CORE_CLASS(BridgeItemExtraDamage, "definitions.item.BridgeItemExtraDamage", BridgeItem)

    static std::shared_ptr<BridgeItemExtraDamage> create();
    void construct();

    std::string imageName() const override { return "improved_damage.png"; }
};

}  // namespace definitions::item
