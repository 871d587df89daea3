#pragma once
// The pirate blockade that sits in the middle of a broken trade lane and never moves; the
// lane is whole again once it is gone. What stands here is what the lane sets on it; its
// fights and leaving arrive with the galaxy's ships.

#include <memory>

#include "galaxy/NpcShipIcon.h"

namespace galaxy {

class NpcShipBlockade : public NpcShipIcon {
public:
    CORE_CLASS(NpcShipBlockade, "galaxy.NpcShipBlockade", NpcShipIcon)

    static std::shared_ptr<NpcShipBlockade> create();
};

}  // namespace galaxy
