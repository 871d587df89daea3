#pragma once
// Loot cast off by an explosion on the map: a piece of scrap carrying one thing taken from
// the player, or nothing, that drifts to its destination and can be found there as a chance
// encounter once it is 100 ticks old.

#include <memory>
#include <string>
#include <vector>

#include "galaxy/NpcShipDrift.h"

namespace definitions {
class TradeableDefinition;
}

namespace galaxy {

class NpcShipLoot : public NpcShipDrift {
public:
    CORE_CLASS(NpcShipLoot, "galaxy.NpcShipLoot", NpcShipDrift)

    using Loot = std::shared_ptr<definitions::TradeableDefinition>;

    static constexpr int FINDABLE_TICKS = 100;
    static const std::vector<std::string> display_images;

    static std::shared_ptr<NpcShipLoot> create(const Loot& loot = nullptr);
    void construct(const Loot& loot = nullptr);

    std::string overlay_image;
    Loot loot;  // what the player finds here, or none

    void _update() override;
    bool visible() override { return true; }
    std::string getOverlayImage() override { return overlay_image; }
    bool isOverlayImageAnimated() override { return true; }
    void createShipBody() override;
    void cleanUp() override;
};

}  // namespace galaxy
