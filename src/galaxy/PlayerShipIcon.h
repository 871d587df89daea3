#pragma once
// The player's ship on the galaxy map. What stands here is what the ship items read and
// write: the planet it flies to, the planet it stands on and the rest of its route. The
// flight itself arrives with the galaxy's ships.

#include <memory>
#include <vector>

#include "qor/game/Entity.h"

namespace galaxy {

class PlayerShipIcon : public qor::game::Entity {
public:
    CORE_CLASS(PlayerShipIcon, "galaxy.PlayerShipIcon", qor::game::Entity)

    using Planet = std::shared_ptr<qor::game::Entity>;

    static std::shared_ptr<PlayerShipIcon> create();

    Planet target;    // the planet the ship flies to, none while it stands still
    Planet onPlanet;  // the planet the ship stands on
    std::shared_ptr<std::vector<Planet>> flyQueue;  // the planets still to pass, the last one the end
};

}  // namespace galaxy
