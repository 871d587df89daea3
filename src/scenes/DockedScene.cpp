#include "scenes/DockedScene.h"

#include "definitions/world/DockLocationDefinition.h"

namespace scenes {

std::shared_ptr<DockedScene> DockedScene::create() {
    auto scene = std::make_shared<DockedScene>();
    scene->construct();
    return scene;
}

CORE_FIELDS(DockedScene, definition, coloring)

}  // namespace scenes
