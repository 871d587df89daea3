#pragma once
// The base of every ship on a galaxy map. What stands here is what the map's planets, lanes
// and hazards read and write of a ship: the planet it is at or last left, the planet it
// flies to, and the share of its speed a hazard takes while it covers the ship. Its flight
// arrives with the galaxy's ships.

#include <memory>

#include "galaxy/GalaxyEntity.h"

namespace galaxy {

class PlanetIcon;

class ShipIcon : public GalaxyEntity {
public:
    CORE_CLASS(ShipIcon, "galaxy.ShipIcon", GalaxyEntity)

    using Planet = std::shared_ptr<PlanetIcon>;

    static std::shared_ptr<ShipIcon> create();

    Planet onPlanet;  // the planet the ship stands on or last left
    Planet target;    // the planet the ship flies to, none while it stands still
    // While above 0 the ship's movement step on the map is multiplied by 1 - speedPenalty.
    double speedPenalty = 0;

    void cleanUp() override;
};

}  // namespace galaxy
