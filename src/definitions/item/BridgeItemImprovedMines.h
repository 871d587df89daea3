#pragma once
// Mine upgrade: a use runs its course, but no part of the battle reads it.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemImprovedMines : public BridgeItem {
public:
    CORE_CLASS(BridgeItemImprovedMines, "definitions.item.BridgeItemImprovedMines", BridgeItem)

    static std::shared_ptr<BridgeItemImprovedMines> create();
    void construct();

    std::string imageName() const override { return "improved_mines.png"; }
};

}  // namespace definitions::item
