#pragma once
// The pirate blockade that sits in the middle of a broken trade lane and never moves; it shows
// and hides with its lane, and the lane is whole again once it is gone. A pacified captain
// lets it fade away.

#include <memory>

#include "galaxy/NpcShipIcon.h"

namespace galaxy {

class NpcShipBlockade : public NpcShipIcon {
public:
    CORE_CLASS(NpcShipBlockade, "galaxy.NpcShipBlockade", NpcShipIcon)

    static std::shared_ptr<NpcShipBlockade> create();
    void construct();

    bool gotTradeLane = false;

    void _update() override;
    void doMovement() override {}
};

}  // namespace galaxy
