#pragma once
// The fleet that holds an occupied planet: a ring of its captain's ship pictures, each with a
// danger marker, around the planet. It never moves; it shows with the planet, and a
// pacified captain lets it fade away with the planet when that is the fainter.

#include <memory>
#include <string>
#include <vector>

#include "galaxy/NpcShipIcon.h"

namespace qor::tools {
class Point;
}

namespace galaxy {

class NpcShipOccupation : public NpcShipIcon {
public:
    CORE_CLASS(NpcShipOccupation, "galaxy.NpcShipOccupation", NpcShipIcon)

    using Points = std::shared_ptr<std::vector<std::shared_ptr<qor::tools::Point>>>;

    static constexpr double RING_RADIUS = 20;

    static std::shared_ptr<NpcShipOccupation> create();
    void construct();

    std::shared_ptr<std::vector<std::string>> ship_overlays;  // the fleet's ship pictures
    Points ship_positions;                                    // where each stands
    EntityPtr overlay;
    bool gotTradeLane = false;

    virtual void walkAlpha(const EntityPtr& entity);
    // One point per ship of the captain, evenly spaced around the fleet, in shuffled order.
    virtual Points generatePositions();

    void _init() override;
    void _update() override;
    void doMovement() override {}
    std::string getOverlayImage() override { return ""; }
    std::string getDangerString() override { return ""; }
    void cleanUp() override;
};

}  // namespace galaxy
