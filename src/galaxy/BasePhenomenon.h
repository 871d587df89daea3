#pragma once
// A hazard drifting across a solar-system map. While on screen it slows every ship it
// covers and, at its damage period, takes a share of their hull: the player's ship never
// drops below 1; a captain's fleet loses ships other than its lead, which explode and may
// leave crates on the lane. When its time is up it goes the first time it is off screen.
// The kinds differ only in picture and animation; a comet also vanishes at its first hit.
// Timers and movement stand still while a panel is open over the map.

#include <memory>
#include <vector>

#include "galaxy/GalaxyEntity.h"
#include "qor/tools/Point.h"

namespace definitions::world {
class PhenomenonDefinition;
}
namespace qor::game {
class EntityBounds;
}

namespace galaxy {

class PhenomenonManager;
class ShipIcon;

class BasePhenomenon : public GalaxyEntity {
public:
    CORE_CLASS(BasePhenomenon, "galaxy.BasePhenomenon", GalaxyEntity)

    using Kind = std::shared_ptr<definitions::world::PhenomenonDefinition>;
    using Manager = std::shared_ptr<PhenomenonManager>;
    using Targets = std::shared_ptr<std::vector<std::shared_ptr<ShipIcon>>>;

    static constexpr int STATE_SPAWNING = 0;
    static constexpr int STATE_LIVING = 1;
    static constexpr int STATE_DYING = 2;
    static constexpr int STATE_DEAD = 3;
    // Stored ages and periods are in hundreds of ticks; a negative period means this.
    static constexpr int TICKS_PER_UNIT = 100;
    // A phenomenon placed on screen is pushed this far past half the screen.
    static constexpr double PUSH_MARGIN = 100;
    static constexpr double SHAKE = 4;
    static constexpr int LOST_SHIP_EXPLOSIONS = 3;

    static std::shared_ptr<BasePhenomenon> create(const Manager& manager, const Kind& definition);
    void construct(const Manager& manager, const Kind& definition);

    std::weak_ptr<PhenomenonManager> manager;
    Kind definition;
    int current_age = 0;   // ticks of life left
    int damage_timer = 0;  // ticks to the next damage tick
    int state = STATE_SPAWNING;
    std::shared_ptr<qor::tools::Point> direction = qor::tools::Point::create();
    Targets targets;  // the ships covered at the last targeting step; none before it
    bool visible_cached = false;
    bool visible_dirty = true;
    std::shared_ptr<qor::game::EntityBounds> bounds;
    double collision_threshold_sq = 0;
    bool destroyed_on_impact = false;

    void _init() override;
    void _update() override;
    bool visible() override;
    void cleanUp() override;
    virtual void pushOffScreen();
    virtual void movement();
    virtual void resetTargets();
    virtual void collectTargets();
    virtual void setTargets();
    virtual void dispose();
    virtual bool finished();
    virtual bool damaged();

protected:
    // The living, dying and dead steps; false when the tick is frozen by an open panel.
    bool stepPhenomenon();
    void livingStep();
    // A random heading of length 1.
    static void randomDirection(qor::tools::Point& out);
    static void explosionAround(double x, double y, double spreadX, double spreadY);

private:
    int damagePeriod() const;
    void hitPlayer(ShipIcon& icon);
    void hitFleet(ShipIcon& icon);
};

}  // namespace galaxy
