#include "scenes/DialogScene.h"

#include "core/StaticReset.h"
#include "dialog/DialogContainer.h"
#include "qor/Machine.h"

namespace scenes {

std::deque<DialogScene::QueuedDialog> DialogScene::dialogsToCreate;
CORE_RESET(DialogScene::reset);

std::shared_ptr<DialogScene> DialogScene::create() {
    auto scene = std::make_shared<DialogScene>();
    scene->construct();
    return scene;
}

void DialogScene::queueCreation(int number, const std::string& file) { dialogsToCreate.push_back({number, file}); }

void DialogScene::updateCreation() {
    if (dialogsToCreate.empty()) return;
    const auto& scene = qor::Machine::currentlyUpdatingScene;
    if (!scene || !scene->guiLayerOK(0)) return;
    const QueuedDialog next = dialogsToCreate.front();
    dialogsToCreate.pop_front();
    dialog::DialogContainer::create(next.number, next.file);
}

CORE_FIELDS(DialogScene, dialogNumber, dialogFile)

}  // namespace scenes
