#pragma once
// Routes from planet to planet on one galaxy map, as few hops as possible (lane lengths do
// not count). It walks the neighbour lists the map built from its bound lanes, so a broken
// or dangerous lane is no obstacle. A route holds every planet to fly to, in order, without
// the start; its last element is the destination. Of routes of equal length the one that
// follows the neighbour lists' order first wins. The start itself carries no mark, so a
// route from a planet to itself goes out to its first neighbour and back. Each query makes
// fresh maps, so a route once handed out is the receiver's to change.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Object.h"

namespace qor::game {
class Scene;
}

namespace galaxy {

class PlanetIcon;

class PathfindGalaxy : public core::Object {
public:
    CORE_CLASS(PathfindGalaxy, "galaxy.PathfindGalaxy", core::Object)

    using Planet = std::shared_ptr<PlanetIcon>;
    using Route = std::shared_ptr<std::vector<Planet>>;

    // A hop count no route reaches.
    static constexpr int UNREACHED = 9999;

    static std::shared_ptr<PathfindGalaxy> create();

    // Both keyed by the planet icon's entity id.
    std::unordered_map<int, int> distances;
    std::vector<Planet> planets;
    std::unordered_map<int, Route> paths;
    bool skipHidden = false;

    // Takes every planet icon of the scene; icons made later are never routed through.
    virtual void setup(qor::game::Scene& scene);
    // The route from start to destination, or none when the walk never arrives there.
    virtual Route pathfind(const Planet& start, const Planet& destination, bool skipHidden = false,
                           bool checkTravel = false);
    // One planet's step of the walk: its neighbours not yet reached get their route through it.
    virtual void search(const Planet& current, int hops, const Route& soFar, bool checkTravel = false);
    virtual const std::vector<Planet>& getPlanetSurroundings(PlanetIcon& planet) const;

private:
    std::vector<Planet> reached_;  // the walk's planets in the order they were reached
};

}  // namespace galaxy
