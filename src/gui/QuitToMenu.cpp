/*
 * Puts together the wording of the quit question and carries out its answer. text() appends to the
 * fixed description what whatIsKept() finds in the saved-game data, with the time worded by ago().
 * Choosing the other button runs popToMainMenu(), which pops the machine's scenes until the main
 * menu is current or a pop has no effect.
 */
#include "gui/QuitToMenu.h"

#include <algorithm>

#include "base/SavedData.h"
#include "core/Trace.h"
#include "definitions/GameWorld.h"
#include "definitions/Quotes.h"
#include "platform/Lib.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"

namespace gui {

namespace {

// Replaces the first occurrence only; text without the mark is left unchanged.
void replace(std::string& text, const std::string& mark, const std::string& with) {
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
}

}  // namespace

std::shared_ptr<QuitToMenu> QuitToMenu::create() {
    auto notice = std::make_shared<QuitToMenu>();
    notice->construct();
    return notice;
}

std::string QuitToMenu::getTitle() { return definitions::Quotes::getSingleton()->get("quit", "title"); }

std::string QuitToMenu::text() {
    const std::string kept = whatIsKept();
    return definitions::Quotes::getSingleton()->get("quit", "description") + (kept.empty() ? "" : " " + kept);
}

std::string QuitToMenu::whatIsKept() {
    const auto saved = base::SavedData::getSingleton();
    const auto captain = definitions::GameWorld::currentPlayer();
    if (!saved || !captain) return "";
    const auto quotes = definitions::Quotes::getSingleton();
    const auto last = saved->lastSaveOf(captain);
    if (!last) return quotes->get("quit", "neversaved");
    // A negative time must be caught here, since the subtraction below would turn it into a
    // meaningless age.
    if (last->at < 0) return quotes->get("quit", "notsaved");
    std::string text = quotes->get("quit", "lastsave");
    replace(text, "<SAVE>", last->occasion);
    replace(text, "<AGO>", ago(platform::Lib::getTimer() - last->at));
    return text;
}

std::string QuitToMenu::ago(int ms) {
    constexpr int MINUTE = 60 * 1000;
    // Negative spans count as zero and part minutes are dropped: 7,290,000 ms is 121 whole
    // minutes, worded as "2 hours 1 minute ago".
    const int minutes = std::max(ms, 0) / MINUTE;
    if (minutes == 0) return "less than a minute ago";
    const auto count = [](int n, const char* unit) { return std::to_string(n) + " " + unit + (n == 1 ? "" : "s"); };
    const int hours = minutes / 60, rest = minutes % 60;
    if (hours == 0) return count(minutes, "minute") + " ago";
    return count(hours, "hour") + (rest == 0 ? "" : " " + count(rest, "minute")) + " ago";
}

void QuitToMenu::_otherHit() { popToMainMenu(); }

bool QuitToMenu::isMainMenu(const qor::game::Scene* scene) {
    return scene && core::isA(*scene, "menu.MainMenu");
}

void QuitToMenu::popToMainMenu(const std::function<void()>& beforeEachPop) {
    const auto machine = qor::Machine::singleton;
    while (machine && qor::Machine::currentScene && !isMainMenu(qor::Machine::currentScene.get())) {
        // Taken before the callback and the pop, so that an unchanged current scene ends the loop
        // instead of repeating it forever.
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
