#pragma once
// Extortion device for the galaxy map: the player's ship consults it, while its icon holds it in
// use, when it runs into a ship it is about to fight.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemExtortion : public BridgeItem {
public:
    CORE_CLASS(BridgeItemExtortion, "definitions.item.BridgeItemExtortion", BridgeItem)

    static std::shared_ptr<BridgeItemExtortion> create();
    void construct();

    std::string imageName() const override { return "extort.png"; }
    bool sceneAppropriate(const ScenePtr& scene) override;
    bool usedOnMap() const override { return true; }
};

}  // namespace definitions::item
