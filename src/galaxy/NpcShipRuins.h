#pragma once
// Ruins: a chance find on the map that sits where a ship would: not a ship, so the spawning's
// ship rules pass it by. What it offers on contact arrives with the galaxy's ships.

#include <memory>

#include "galaxy/NpcShipIcon.h"

namespace galaxy {

class NpcShipRuins : public NpcShipIcon {
public:
    CORE_CLASS(NpcShipRuins, "galaxy.NpcShipRuins", NpcShipIcon)

    NpcShipRuins() { isAShip = false; }
    static std::shared_ptr<NpcShipRuins> create();
};

}  // namespace galaxy
