#pragma once
// Mousetrap: every ship of the other side is stunned for 500 ticks.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemStun : public BridgeItem {
public:
    CORE_CLASS(BridgeItemStun, "definitions.item.BridgeItemStun", BridgeItem)

    static std::shared_ptr<BridgeItemStun> create();
    void construct();

    static constexpr int STUN_TICKS = 500;

    std::string imageName() const override { return "stun.png"; }
};

}  // namespace definitions::item
