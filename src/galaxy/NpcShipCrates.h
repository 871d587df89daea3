#pragma once
// Floating crates: a chance find on the map that sits where a ship would: not a ship, so the spawning's
// ship rules pass it by. What it offers on contact arrives with the galaxy's ships.

#include <memory>

#include "galaxy/NpcShipIcon.h"

namespace galaxy {

class NpcShipCrates : public NpcShipIcon {
public:
    CORE_CLASS(NpcShipCrates, "galaxy.NpcShipCrates", NpcShipIcon)

    NpcShipCrates() { isAShip = false; }
    static std::shared_ptr<NpcShipCrates> create();
};

}  // namespace galaxy
