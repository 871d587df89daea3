#pragma once
// The hazards of one solar-system map. Roaming phenomena (black holes, ion storms, mineral
// storms, comets) are spawned by weight and chance at a fixed period while fewer than the
// map's limit exist. Asteroid fields live only near the visible part of the dangerous lanes:
// they are made on lanes that reach into a band just outside the screen and dropped once
// left behind, so a dangerous lane looks dangerous wherever the player looks without the
// whole map filling with fields. The whole system stands still while a panel is open.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace definitions::world {
class PhenomenaDefinition;
class PhenomenonDefinition;
class SpaceMapDefinition;
}  // namespace definitions::world
namespace qor::game {
class EntityBounds;
class Scene;
}  // namespace qor::game

namespace galaxy {

class BasePhenomenon;
class ShipIcon;
class TradeLane;

class PhenomenonManager : public core::Object {
public:
    CORE_CLASS(PhenomenonManager, "galaxy.PhenomenonManager", core::Object)

    using Phenomenon = std::shared_ptr<BasePhenomenon>;
    using Kind = std::shared_ptr<definitions::world::PhenomenonDefinition>;

    static constexpr int CACHE_TICKS = 50;
    // Stored periods and ages are in hundreds of ticks.
    static constexpr int TICKS_PER_UNIT = 100;
    // Fields stop being made past this many; one lane carries fewer than LANE_FIELDS new ones.
    static constexpr std::size_t MAX_LANE_FIELDS = 100;
    static constexpr int LANE_FIELDS = 2;
    static constexpr int LANE_FIELD_PERIOD = 100;  // a lane may get fields once per this many of its ticks
    static constexpr double SPAWN_MARGIN = 100;    // the spawn band's reach past each view corner
    static constexpr int SHUFFLE_SWAPS = 10;

    static std::shared_ptr<PhenomenonManager> create(const std::shared_ptr<qor::game::Scene>& scene,
                                                     const std::shared_ptr<definitions::world::SpaceMapDefinition>& map);
    void construct(const std::shared_ptr<qor::game::Scene>& scene,
                   const std::shared_ptr<definitions::world::SpaceMapDefinition>& map);

    std::weak_ptr<qor::game::Scene> gs;
    std::shared_ptr<definitions::world::SpaceMapDefinition> smd;
    std::shared_ptr<definitions::world::PhenomenaDefinition> definition;
    double total_weight = 0;
    std::vector<Phenomenon> temp_phenomena;   // roaming ones, in order of creation
    std::vector<Phenomenon> fixed_phenomena;  // lane asteroid fields, in order of creation
    std::vector<std::shared_ptr<ShipIcon>> cached_targets;
    int timer = 0;
    using PointPtr = std::shared_ptr<qor::tools::Point>;
    PointPtr topLeftExtents = qor::tools::Point::create(), bottomRightExtents = qor::tools::Point::create();
    PointPtr topLeftViewport = qor::tools::Point::create(), bottomRightViewport = qor::tools::Point::create();
    PointPtr topLeftSpawn = qor::tools::Point::create(), bottomRightSpawn = qor::tools::Point::create();
    std::shared_ptr<qor::game::EntityBounds> test_bounds;
    Kind lane_asteroid_definition;
    int kill_age = 0;
    std::vector<Phenomenon> kill_list;
    std::vector<std::shared_ptr<TradeLane>> danger_lanes;
    int cacheUpdateTimer = 0;

    virtual void update();
    virtual void updateCachedTargets();
    virtual void spawnPhenomenon(const Kind& kind);
    virtual void phenomenonFinished(const Phenomenon& p);
    virtual void updateLaneAsteroids();
    virtual void updateViewport();

    // Whether two rectangles overlap, edges that only touch included.
    static bool overlaps(const qor::tools::Point& topLeftA, const qor::tools::Point& bottomRightA,
                         const qor::tools::Point& topLeftB, const qor::tools::Point& bottomRightB);

private:
    int spawnPeriod() const;
    void measureExtents();
    void findDangerLanes();
    Kind drawKind() const;
    void dropLeftBehindFields();
    std::vector<std::shared_ptr<TradeLane>> fieldCandidates();
};

}  // namespace galaxy
