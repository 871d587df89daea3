#pragma once
// The map on which the player flies (the overview of the solar systems, or one system).
// What stands here is what the map's objects read of it: the player's ship icon, the
// planet icons, the route finder, the hazard manager, the quest guidance and the flags that
// force planets into view. Its set-up and per-tick simulation arrive with the galaxy map.

#include <memory>
#include <vector>

#include "scenes/GameScene.h"

namespace base {
class QuestLogic;
}
namespace definitions::character {
class PlayerDefinition;
}
namespace galaxy {
class PathfindGalaxy;
class PhenomenonManager;
class PlanetIcon;
class PlayerShipIcon;
}  // namespace galaxy

namespace scenes {

class GalaxyScene : public GameScene {
public:
    CORE_CLASS(GalaxyScene, "scenes.GalaxyScene", GameScene)

    // The alpha steps of the map's objects fading in and out (copied by each one).
    static double fadeSpeed;
    static double slowFadeSpeed;

    static std::shared_ptr<GalaxyScene> create();

    std::shared_ptr<galaxy::PlayerShipIcon> playerIcon;
    // Set before the scene is pushed: the solar system shown (0 on the overview), whether it
    // is a solar-system map, and the planet (or on the overview the system) to centre on.
    int worldNumber = 0;
    bool solarSystem = false;
    int defaultPlanetNumber = 0;

    std::shared_ptr<definitions::character::PlayerDefinition> playerDefinition;
    std::vector<std::shared_ptr<galaxy::PlanetIcon>> allPlanets;
    bool forcePlanetsVisible = false;  // a quest stage shows every planet
    bool allPlanetsRevealed = false;
    std::shared_ptr<galaxy::PathfindGalaxy> pathfinding;
    std::shared_ptr<galaxy::PhenomenonManager> phenomenaManager;  // none on the overview
    std::shared_ptr<base::QuestLogic> questLogic;

    static void reset();
};

}  // namespace scenes
