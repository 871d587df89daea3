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
    distances.reserve(planets.size());
    paths.reserve(planets.size());
    for (const auto& p : planets) distances[p->id] = UNREACHED;
    // Breadth first, each planet's neighbours in list order: every planet is reached first by
    // a shortest route, and of the shortest by the one that takes the lists' earlier entries,
    // which is the route a depth-first walk that keeps the first of equals would settle on,
    // in time linear in the lanes rather than in the routes.
    reached_.clear();
    if (start) search(start, 1, nullptr, checkTravel);
    for (std::size_t next = 0; next < reached_.size(); ++next) {
        const Planet p = reached_[next];
        const Route route = paths[p->id];
        search(p, static_cast<int>(route->size()) + 1, route, checkTravel);
    }
    reached_.clear();
    if (!destination) return nullptr;
    const auto found = paths.find(destination->id);
    return found == paths.end() ? nullptr : found->second;
}

// A planet that cannot be travelled to may end a route but is never passed through.
void PathfindGalaxy::search(const Planet& current, int hops, const Route& soFar, bool checkTravel) {
    if (checkTravel && !current->canTravel()) return;
    for (const auto& p : getPlanetSurroundings(*current)) {
        const auto known = distances.find(p->id);
        if (known == distances.end() || known->second <= hops) continue;
        auto route = soFar ? std::make_shared<std::vector<Planet>>(*soFar) : std::make_shared<std::vector<Planet>>();
        route->reserve(route->size() + 1);
        route->push_back(p);
        known->second = hops;
        paths[p->id] = std::move(route);
        reached_.push_back(p);
    }
}

const std::vector<PathfindGalaxy::Planet>& PathfindGalaxy::getPlanetSurroundings(PlanetIcon& planet) const {
    return skipHidden ? planet.connectedPlanets : planet.allSurroundingPlanets;
}

CORE_FIELDS(PathfindGalaxy, planets, skipHidden)

}  // namespace galaxy
