#include "galaxy/TradeLane.h"

#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace galaxy {

std::shared_ptr<TradeLane> TradeLane::create() {
    auto lane = std::make_shared<TradeLane>();
    lane->construct();
    return lane;
}

bool TradeLane::empty() {
    if (broken) return false;
    const auto scene = getScene();
    if (!scene || !scene->entities) return true;
    for (const auto& ship : *scene->entities->every<NpcShipIcon>())
        if (static_cast<const NpcShipIcon&>(*ship).hoveringTradeLane.get() == this) return false;
    return true;
}

void TradeLane::cleanUp() {
    GalaxyEntity::cleanUp();
    // The ends refer back to the lane.
    planetA = planetB = nullptr;
    close.clear();
}

CORE_FIELDS(TradeLane, planetA, planetB, isDangerous, close, hasPlanets, laneDist, broken)

}  // namespace galaxy
