#pragma once
// A trade lane on a galaxy map between two planet icons. The map file only places lane
// images; when a map is built each lane binds to the nearest pair of planets it lies
// between, and those pairs become the planets' neighbour lists, which everything that
// travels follows. A lane looks safe, dangerous (shown only while the player's ship is at or
// bound for one of its ends) or broken (a pirate blockade sits in its middle until that ship
// is gone). Safe lanes on screen send decorative traffic from end to end.

#include <memory>
#include <vector>

#include "galaxy/GalaxyEntity.h"
#include "qor/flash/display/Image.h"

namespace galaxy {

class NpcShipBlockade;
class PlanetIcon;

class TradeLane : public GalaxyEntity {
public:
    CORE_CLASS(TradeLane, "galaxy.TradeLane", GalaxyEntity)

    using Planet = std::shared_ptr<PlanetIcon>;
    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;

    // Ticks between two traffic ships of one lane.
    static int creationSpeed;
    // A lane binds only to planets nearer than this to its centre...
    static constexpr double CLOSE_DISTANCE = 400;
    // ...that lie further apart than this, in degrees, seen from its centre.
    static constexpr double OPPOSITE_ANGLE = 160;

    static std::shared_ptr<TradeLane> create();
    void construct();

    bool hasPlanets = false;
    double laneDist = 0;
    Planet planetA;
    Planet planetB;
    int asteroids = 0;  // lane asteroid fields that belong to the lane
    bool isDangerous = false;
    bool broken = false;
    ImagePtr brokenImage;
    ImagePtr normalImage;
    ImagePtr dangerImage;
    std::shared_ptr<NpcShipBlockade> blockadeShip;
    std::vector<Planet> close;  // candidate ends gathered while the map is built
    int loot_counter = 0;       // wreck, loot and crate markers on the lane

    void _init() override;
    void _update() override;
    bool visible() override;
    void cleanUp() override;
    virtual bool isDangerLane() const { return isDangerous; }
    virtual bool playerClose();
    virtual void createShip();
    virtual bool empty();

    // Binding, run by the map's set-up once its planets and lanes exist: whether a and b lie
    // on opposite sides of the lane's centre; the planets near it; the nearest such pair.
    bool between(PlanetIcon& a, PlanetIcon& b);
    void gatherClose(const std::vector<Planet>& planets);
    void findEnds();
    // Joins a bound lane to its ends and the ends to each other; false for a lane that
    // found no ends, which the caller removes.
    bool link(const std::shared_ptr<TradeLane>& self);
    // The three steps over all lanes and planet icons of a map; lanes without ends are removed.
    static void bindLanes(const std::vector<std::shared_ptr<TradeLane>>& lanes, const std::vector<Planet>& planets);

    static void reset();

private:
    void updateBlockade();
};

}  // namespace galaxy
