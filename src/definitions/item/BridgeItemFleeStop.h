#pragma once
// Flight stop: one chance test of attribute percent; on success every enemy capital ship stops
// fleeing.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemFleeStop : public BridgeItem {
public:
    CORE_CLASS(BridgeItemFleeStop, "definitions.item.BridgeItemFleeStop", BridgeItem)

    static std::shared_ptr<BridgeItemFleeStop> create();
    void construct();

    std::string imageName() const override { return "flee_stop.png"; }
};

}  // namespace definitions::item
