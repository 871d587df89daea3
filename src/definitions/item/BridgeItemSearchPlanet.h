#pragma once
// Search pods: sent down to a dead planet while docked there to look for anything of worth,
// attribute of them at a time.

#include <memory>
#include <string>

#include "definitions/item/BridgeItem.h"

namespace definitions::item {

class BridgeItemSearchPlanet : public BridgeItem {
public:
    CORE_CLASS(BridgeItemSearchPlanet, "definitions.item.BridgeItemSearchPlanet", BridgeItem)

    static std::shared_ptr<BridgeItemSearchPlanet> create();
    void construct();

    std::string imageName() const override { return "search.png"; }
    bool sceneAppropriate(const ScenePtr& scene) override;
};

}  // namespace definitions::item
