#include "gui/QuitToMenu.h"

#include "core/Trace.h"
#include "definitions/Quotes.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"

namespace gui {

std::shared_ptr<QuitToMenu> QuitToMenu::create() {
    auto notice = std::make_shared<QuitToMenu>();
    notice->construct();
    return notice;
}

std::string QuitToMenu::getTitle() { return definitions::Quotes::getSingleton()->get("quit", "title"); }

std::string QuitToMenu::text() { return definitions::Quotes::getSingleton()->get("quit", "description"); }

void QuitToMenu::_otherHit() { popToMainMenu(); }

bool QuitToMenu::isMainMenu(const qor::game::Scene* scene) {
    return scene && core::isA(*scene, "menu.MainMenu");
}

void QuitToMenu::popToMainMenu(const std::function<void()>& beforeEachPop) {
    const auto machine = qor::Machine::singleton;
    while (machine && qor::Machine::currentScene && !isMainMenu(qor::Machine::currentScene.get())) {
        const auto before = qor::Machine::currentScene;
        if (beforeEachPop) beforeEachPop();
        machine->popScene();
        if (qor::Machine::currentScene == before) {
            CORE_TRACE("No main menu below the game's scenes: the last scene stays");
            return;
        }
    }
}

CORE_REGISTER(QuitToMenu) {}

}  // namespace gui
