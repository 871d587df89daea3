#pragma once
// A beacon: a chance find on the map that sits where a ship would: not a ship, so the spawning's
// ship rules pass it by. What it offers on contact arrives with the galaxy's ships.

#include <memory>

#include "galaxy/NpcShipIcon.h"

namespace galaxy {

class NpcShipBeacon : public NpcShipIcon {
public:
    CORE_CLASS(NpcShipBeacon, "galaxy.NpcShipBeacon", NpcShipIcon)

    NpcShipBeacon() { isAShip = false; }
    static std::shared_ptr<NpcShipBeacon> create();
};

}  // namespace galaxy
