#pragma once
// Warp drive for the galaxy map: the player's ship stands at the end of its route at once.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemWarp : public BridgeItem {
public:
    CORE_CLASS(BridgeItemWarp, "definitions.item.BridgeItemWarp", BridgeItem)

    static std::shared_ptr<BridgeItemWarp> create();
    void construct();

    std::string imageName() const override { return "warp.png"; }
    bool sceneAppropriate(const ScenePtr& scene) override;
    bool usedOnMap() const override { return true; }
};

}  // namespace definitions::item
