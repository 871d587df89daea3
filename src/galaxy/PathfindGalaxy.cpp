#include "galaxy/PathfindGalaxy.h"

#include "galaxy/PlanetIcon.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace galaxy {

std::shared_ptr<PathfindGalaxy> PathfindGalaxy::create() { return std::make_shared<PathfindGalaxy>(); }

void PathfindGalaxy::setup(qor::game::Scene& scene) {
    planets.clear();
    if (!scene.entities) return;
    scene.entities->every<PlanetIcon>()->walk(
        [this](const qor::game::Entity::Ptr& e) { planets.push_back(std::static_pointer_cast<PlanetIcon>(e)); });
}

PathfindGalaxy::Route PathfindGalaxy::pathfind(const Planet& start, const Planet& destination, bool skip,
                                               bool checkTravel) {
    skipHidden = skip;
    distances = {};
    paths = {};
    for (const auto& p : planets) distances[p->id] = UNREACHED;
    if (start) search(start, 1, nullptr, checkTravel);
    if (!destination) return nullptr;
    const auto found = paths.find(destination->id);
    return found == paths.end() ? nullptr : found->second;
}

// A depth-first walk that lowers hop counts: a planet is entered again only by a shorter
// route, so along one chain of calls no planet comes twice. A planet that cannot be
// travelled to may end a route but is never passed through.
void PathfindGalaxy::search(const Planet& current, int hops, const Route& soFar, bool checkTravel) {
    if (checkTravel && !current->canTravel()) return;
    for (const auto& p : getPlanetSurroundings(*current)) {
        const auto known = distances.find(p->id);
        if (known == distances.end() || known->second <= hops) continue;
        auto route = soFar ? std::make_shared<std::vector<Planet>>(*soFar) : std::make_shared<std::vector<Planet>>();
        route->push_back(p);
        known->second = hops;
        paths[p->id] = route;
        search(p, hops + 1, route, checkTravel);
    }
}

const std::vector<PathfindGalaxy::Planet>& PathfindGalaxy::getPlanetSurroundings(PlanetIcon& planet) const {
    return skipHidden ? planet.connectedPlanets : planet.allSurroundingPlanets;
}

CORE_FIELDS(PathfindGalaxy, planets, skipHidden)

}  // namespace galaxy
