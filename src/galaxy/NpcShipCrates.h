#pragma once
// Cargo crates floating on a trade lane, left by a lost ship. What stands here is how they
// take their lane; their pick-up arrives with the galaxy's ships.

#include <memory>

#include "galaxy/NpcShipIcon.h"

namespace qor::tools {
class Point;
}

namespace galaxy {

class NpcShipCrates : public NpcShipIcon {
public:
    CORE_CLASS(NpcShipCrates, "galaxy.NpcShipCrates", NpcShipIcon)

    static std::shared_ptr<NpcShipCrates> create();
    void construct();

    // Puts the crates on the lane at the point; the lane counts them among its markers.
    virtual void setLane(const std::shared_ptr<TradeLane>& lane, const qor::tools::Point& at);
};

}  // namespace galaxy
