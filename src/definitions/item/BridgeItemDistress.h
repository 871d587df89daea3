#pragma once
// Distress call: an allied capital ship of level attribute joins the battle behind the ship and
// fights the same opponent.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemDistress : public BridgeItem {
public:
    CORE_CLASS(BridgeItemDistress, "definitions.item.BridgeItemDistress", BridgeItem)

    static std::shared_ptr<BridgeItemDistress> create();
    void construct();

    // How far behind the calling ship the ally comes in.
    static constexpr double ALLY_BEHIND = 700;

    std::string imageName() const override { return "distresscall.png"; }
};

}  // namespace definitions::item
