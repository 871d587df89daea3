#pragma once
// One location of a galaxy map: a solar system on the overview; a planet, station, beacon,
// dead-space point or jump gate on a system map. What stands here is what the lanes, the
// route finder and the unlocking display read of it: its dock record and numbers, its lanes
// and neighbours, the travel test with its cache and the unlocking identity. Its drawing,
// reveal, labels and hovering arrive with the planet icons.

#include <memory>
#include <string>
#include <vector>

#include "galaxy/GalaxyEntity.h"

namespace definitions::character {
class PlayerDefinition;
}
namespace definitions::factions {
class FactionDefinition;
}
namespace definitions::world {
class DockLocationDefinition;
}

namespace galaxy {

class TradeLane;

class PlanetIcon : public GalaxyEntity {
public:
    CORE_CLASS(PlanetIcon, "galaxy.PlanetIcon", GalaxyEntity)

    using Dock = std::shared_ptr<definitions::world::DockLocationDefinition>;
    using Ptr = std::shared_ptr<PlanetIcon>;

    // The travel and neighbour answers are reused this many of the icon's own ticks.
    static constexpr int TRAVEL_CACHE_TICKS = 100;
    static constexpr int BASE_UNLOCK_TICKS = 1500;
    static constexpr int BEACON_UNLOCK_TICKS = 300;
    static constexpr int DEAD_SPACE_UNLOCK_TICKS = 500;
    // A lane end or a sign below this alpha counts as not shown.
    static constexpr double SHOWN_ALPHA = 0.05;

    static Ptr create();
    void construct();

    std::string unique_id;  // built on first request
    int galaxyNumber = 0;
    int planetNumber = 0;
    std::shared_ptr<definitions::character::PlayerDefinition> playerDefinition;
    Dock dockLocationDefinition;
    int number = 0;
    std::string name;
    std::shared_ptr<definitions::factions::FactionDefinition> faction;
    Dock definition;  // system maps only
    bool isJumpGate = false;
    bool playerClose = false;  // set by a lane while the player's ship is at or bound for one of its ends
    std::vector<std::shared_ptr<TradeLane>> connections;
    std::vector<Ptr> connectedPlanets;
    std::vector<Ptr> allSurroundingPlanets;
    std::shared_ptr<qor::game::Entity> noTravelEntity;
    int _surroundingAvailableTicks = -1;
    bool _surroundingAvailableValue = false;
    int _canTravelTicks = -1;
    bool _canTravelValue = false;

    void _init() override;
    void cleanUp() override;

    virtual bool _canTravel();
    virtual bool canTravel(bool force = false);
    virtual bool anySurroundingReachable(bool force = false);
    virtual int unlockTime();
    virtual std::string getUniqueId();
    virtual void unlock();
    virtual void updateConnectedPlanets();
    virtual bool connectsTo(const Ptr& p);

private:
    int navigationSkill() const;
};

}  // namespace galaxy
