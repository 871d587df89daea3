#pragma once
// A trade lane on the galaxy map between two planets. What stands here is what the map's
// set-up binds and the player's records read: the end planets, whether the lane is
// dangerous, and the planets near enough to be its ends. Its drawing, traffic and hazards
// arrive with the lanes.

#include <memory>
#include <vector>

#include "galaxy/GalaxyEntity.h"

namespace galaxy {

class PlanetIcon;

class TradeLane : public GalaxyEntity {
public:
    CORE_CLASS(TradeLane, "galaxy.TradeLane", GalaxyEntity)

    static std::shared_ptr<TradeLane> create();

    std::shared_ptr<PlanetIcon> planetA;
    std::shared_ptr<PlanetIcon> planetB;
    bool isDangerous = false;
    std::vector<std::shared_ptr<PlanetIcon>> close;  // planets near enough to be an end
    bool hasPlanets = false;                        // the two ends are found
    double laneDist = 0;                            // the distance between them
    bool broken = false;                            // blockaded

    virtual bool isDangerLane() const { return isDangerous; }
    // Not broken, and no ship of the map sits on it.
    virtual bool empty();
    void cleanUp() override;
};

}  // namespace galaxy
