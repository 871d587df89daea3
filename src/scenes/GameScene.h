#pragma once
// The game-side base of the scenes that show the game world (galaxy map, docked scene,
// dialogs, battle). Game code tells those scenes apart from the engine's own and the menus
// by this class; the set-up every game scene shares arrives with the game's foundations.

#include <memory>

#include "qor/game/Scene.h"

namespace scenes {

class GameScene : public qor::game::Scene {
public:
    CORE_CLASS(GameScene, "scenes.GameScene", qor::game::Scene)

    static std::shared_ptr<GameScene> create();
};

}  // namespace scenes
