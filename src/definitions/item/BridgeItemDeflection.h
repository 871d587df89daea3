#pragma once
// Deflector: while in use, attribute / 100 is the chance to deflect a hit.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemDeflection : public BridgeItem {
public:
    CORE_CLASS(BridgeItemDeflection, "definitions.item.BridgeItemDeflection", BridgeItem)

    static std::shared_ptr<BridgeItemDeflection> create();
    void construct();

    std::string imageName() const override { return "deflection.png"; }
};

}  // namespace definitions::item
