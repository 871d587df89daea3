#pragma once
// Yellowbelly: one chance test of attribute percent; on success every enemy capital ship flees.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemFear : public BridgeItem {
public:
    CORE_CLASS(BridgeItemFear, "definitions.item.BridgeItemFear", BridgeItem)

    static std::shared_ptr<BridgeItemFear> create();
    void construct();

    std::string imageName() const override { return "fear.png"; }
};

}  // namespace definitions::item
