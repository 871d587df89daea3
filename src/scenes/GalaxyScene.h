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
};

}  // namespace scenes
