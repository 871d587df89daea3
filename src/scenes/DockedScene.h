#pragma once
// The scene shown while the player's ship is landed at a dock location. What stands here is
// what the ship items read of it: the place it is docked at, whose dead worlds the search
// and mining pods are sent down to. The scene itself (backdrop, trade locations, panels)
// arrives with the docked scene.

#include <memory>
#include <vector>

#include "scenes/GameScene.h"

namespace definitions::world {
class DockLocationDefinition;
}
namespace definitions::event {
class EventDefinition;
}
namespace docked {
class TradeLocation;
}
namespace qor::game {
class Entity;
}

namespace scenes {

class DockedScene : public GameScene {
public:
    CORE_CLASS(DockedScene, "scenes.DockedScene", GameScene)

    static std::shared_ptr<DockedScene> create();

    std::shared_ptr<definitions::world::DockLocationDefinition> definition;  // where the ship is docked
    // The colour cast (red, green, blue, 0 to 255) that tints every actor by its depth;
    // empty while the scene has none.
    std::vector<int> coloring;

    // What the panels and notices use of the port (the scene itself arrives with the docked
    // scene): the port's current panic event, the take-off switch (1 starts it), and the
    // automatic repair tried whenever a panel opens.
    int worldNumber = 0;  // the dock's index in the galaxy's dock locations
    std::shared_ptr<definitions::event::EventDefinition> panicEvent;
    int flyingOff = 0;
    virtual void doAutoRepair() {}

    // What the quest stages use of the port: its trade locations (the bar among them), the
    // player's ship shown on it, and whether this landing's quest pods have been sent.
    std::vector<std::shared_ptr<docked::TradeLocation>> locations;
    std::shared_ptr<qor::game::Entity> playerShip;
    bool createdQuestPods = false;
};

}  // namespace scenes
