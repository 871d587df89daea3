#pragma once
// A scene for level-based play: it carries the level pack being played and a display for
// the end of a level. The game registers the class, which the entity model recognises
// (an entity made in it keeps it as its mainScene), but plays no level packs and makes none.

#include <memory>

#include "qor/game/Scene.h"

namespace qor::editor {
class LevelSet;
}
namespace qor::game {
class Entity;
}

namespace scenes {

class MainScene : public qor::game::Scene {
public:
    CORE_CLASS(MainScene, "scenes.MainScene", qor::game::Scene)

    static constexpr int endLevelDuration = 300;  // ticks of the level-end phase

    static std::shared_ptr<MainScene> create();
    // Back to the game's window size, then the scene.
    void construct();

    std::shared_ptr<qor::editor::LevelSet> levelSet;
    std::shared_ptr<qor::game::Entity> levelEndDisplay;
    int endLevelTicks = 0;
    std::shared_ptr<qor::game::Entity> background;
};

}  // namespace scenes
