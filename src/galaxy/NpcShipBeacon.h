#pragma once
// A distress beacon: a chance encounter that takes a random place on a free trade lane and
// blinks its signal there, showing with its lane, until the player's ship reaches it or its
// life runs out (it then fades away over 100 ticks). A beacon placed by a quest waits
// midway between the quest's two planets instead, shown with the first of them.

#include <memory>
#include <string>

#include "galaxy/NpcShipIcon.h"

namespace galaxy {

class NpcShipBeacon : public NpcShipIcon {
public:
    CORE_CLASS(NpcShipBeacon, "galaxy.NpcShipBeacon", NpcShipIcon)

    static constexpr double LIFETIME_LOW = 1400;
    static constexpr double LIFETIME_SPREAD = 1000;
    static constexpr int SIGNAL_FRAME_DELAY = 6;
    static constexpr double SIGNAL_SCALE = 2;
    static constexpr double LANE_START = 0.2, LANE_SPREAD = 0.6;

    static std::shared_ptr<NpcShipBeacon> create();
    void construct();

    EntityPtr overlay;  // the distress signal
    bool gotTradeLane = false;

    void _init() override;
    void _update() override;
    void doMovement() override;
    std::string getOverlayImage() override { return "beacon0000.png"; }
    bool mOver() override { return false; }  // a beacon has no ship to show
    void cleanUp() override;

private:
    void showWith(double shown);
    void takeLane();
};

}  // namespace galaxy
