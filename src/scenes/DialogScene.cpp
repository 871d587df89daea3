#include "scenes/DialogScene.h"

namespace scenes {

std::shared_ptr<DialogScene> DialogScene::create() {
    auto scene = std::make_shared<DialogScene>();
    scene->construct();
    return scene;
}

CORE_FIELDS(DialogScene, dialogNumber, dialogFile)

}  // namespace scenes
