#pragma once
// Hyper generator for the galaxy map: while its icon holds it in use the player's ship flies
// 1 + attribute / 100 times as fast.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemHyperGenerator : public BridgeItem {
public:
    CORE_CLASS(BridgeItemHyperGenerator, "definitions.item.BridgeItemHyperGenerator", BridgeItem)

    static std::shared_ptr<BridgeItemHyperGenerator> create();
    void construct();

    std::string imageName() const override { return "hyper_generator.png"; }
    bool sceneAppropriate(const ScenePtr& scene) override;
    bool usedOnMap() const override { return true; }
};

}  // namespace definitions::item
