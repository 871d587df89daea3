#pragma once
// The map on which the player flies (the overview of the solar systems, or one system).
// What stands here is what the ship items read of it: the player's ship icon, whose route
// the warp device cuts short. The map itself arrives with the galaxy.

#include <memory>

#include "scenes/GameScene.h"

namespace galaxy {
class PlayerShipIcon;
}

namespace scenes {

class GalaxyScene : public GameScene {
public:
    CORE_CLASS(GalaxyScene, "scenes.GalaxyScene", GameScene)

    static std::shared_ptr<GalaxyScene> create();

    std::shared_ptr<galaxy::PlayerShipIcon> playerIcon;
    // Set before the scene is pushed: the solar system shown (0 on the overview), whether it
    // is a solar-system map, and the planet (or on the overview the system) to centre on.
    int worldNumber = 0;
    bool solarSystem = false;
    int defaultPlanetNumber = 0;
};

}  // namespace scenes
