#pragma once
// A cloak for the galaxy map: the player's ship consults it, while its icon holds it in use, when
// it meets other ships.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemCloak : public BridgeItem {
public:
    CORE_CLASS(BridgeItemCloak, "definitions.item.BridgeItemCloak", BridgeItem)

    static std::shared_ptr<BridgeItemCloak> create();
    void construct();

    std::string imageName() const override { return "cloak.png"; }
    bool sceneAppropriate(const ScenePtr& scene) override;
    bool usedOnMap() const override { return true; }
};

}  // namespace definitions::item
