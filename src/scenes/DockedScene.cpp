#include "scenes/DockedScene.h"

#include "definitions/event/EventDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "docked/TradeLocation.h"

namespace scenes {

std::shared_ptr<DockedScene> DockedScene::create() {
    auto scene = std::make_shared<DockedScene>();
    scene->construct();
    return scene;
}

CORE_FIELDS(DockedScene, definition, coloring, worldNumber, panicEvent, flyingOff, locations, playerShip,
            createdQuestPods)

}  // namespace scenes
