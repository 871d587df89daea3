#pragma once
// Mining pods: sent down to a dead planet while docked there, attribute of them at a time.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemMining : public BridgeItem {
public:
    CORE_CLASS(BridgeItemMining, "definitions.item.BridgeItemMining", BridgeItem)

    static std::shared_ptr<BridgeItemMining> create();
    void construct();

    std::string imageName() const override { return "mineplanet.png"; }
    bool sceneAppropriate(const ScenePtr& scene) override;
};

}  // namespace definitions::item
