#pragma once
// The player's ship on the galaxy map. What stands here is what the ship items and the map's
// objects read and write: the planet it flies to, the planet it stands on and the rest of
// its route. The flight itself arrives with the galaxy's ships.

#include <memory>
#include <vector>

#include "galaxy/ShipIcon.h"

namespace galaxy {

class PlayerShipIcon : public ShipIcon {
public:
    CORE_CLASS(PlayerShipIcon, "galaxy.PlayerShipIcon", ShipIcon)

    static std::shared_ptr<PlayerShipIcon> create();

    std::shared_ptr<std::vector<Planet>> flyQueue;  // the planets still to pass, the last one the end

    // Its set-up ends by pointing the ship out to a new captain.
    void _init() override;
    void cleanUp() override;
};

}  // namespace galaxy
