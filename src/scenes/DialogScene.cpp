#include "scenes/DialogScene.h"

#include "core/StaticReset.h"
#include "core/Trace.h"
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

void DialogScene::create(int number, const std::string& file, bool fullScreen) {
    if (file.empty()) {
        CORE_TRACE("null file");
        return;
    }
    const auto& running = qor::Machine::currentlyUpdatingScene;
    const auto machine = running ? running->machine.lock() : nullptr;
    if (!fullScreen || !machine) {
        queueCreation(number, file);
        return;
    }
    auto scene = create();
    scene->dialogNumber = number;
    scene->dialogFile = file;
    machine->pushScene(scene);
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
