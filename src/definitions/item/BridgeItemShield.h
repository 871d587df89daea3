/*
 * Declares a bridge item that adds only its set-up and icon name; where it may be used is left to
 * BridgeItem's own sceneAppropriate.
 */
#pragma once
// Shield generator: raises the ship's shield.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemShield : public BridgeItem {
public:
    CORE_CLASS(BridgeItemShield, "definitions.item.BridgeItemShield", BridgeItem)

    static std::shared_ptr<BridgeItemShield> create();
    void construct();

    std::string imageName() const override { return "shield.png"; }
};

}  // namespace definitions::item
