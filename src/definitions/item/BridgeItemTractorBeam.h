#pragma once
// Tractor sweep: every loot crate of the other side is collected at once. It still works once the
// battle is decided, when no other device does.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemTractorBeam : public BridgeItem {
public:
    CORE_CLASS(BridgeItemTractorBeam, "definitions.item.BridgeItemTractorBeam", BridgeItem)

    static std::shared_ptr<BridgeItemTractorBeam> create();
    void construct();

    std::string imageName() const override { return "tractor_beam.png"; }
};

}  // namespace definitions::item
