#include "Captain.h"

#include "dialog/DialogContainer.h"

namespace campaign {

Captain::Captain(Journal& journal, bool sideQuests, bool trace, bool atlas) {
    deck_.atlas = atlas;
    deck_.journal = &journal;
    deck_.sideQuests = sideQuests;
    deck_.trace = trace;
}

void Captain::beforeTick(int tick) {
    deck_.tick = tick;
    deck_.hands.beforeTick(tick);
    if (deck_.journal) deck_.journal->watch(tick, Deck::player());
    if (deck_.hands.busy(tick)) {
        lastAction_ = tick;
        return;
    }
    decide();
}

void Captain::decide() {
    const std::string scene = Screen::sceneName();
    if (scene != lastScene_) {
        deck_.log("screen " + scene);
        lastScene_ = scene;
    }
    bool acted = false;

    if (PromptPilot::front()) {
        if (deck_.hands.holding()) deck_.hands.release(deck_.tick, 0, 0);
        acted = prompts_.act();
    } else if (!Screen::all<dialog::DialogContainer>().empty()) {
        acted = dialog_.act();
    } else if (scene == "scenes.BattleScene") acted = battle_.act();
    else if (scene == "menu.MainMenu") acted = menu_.act();
    else if (scene == "scenes.GalaxyScene") acted = map_.act();
    else if (scene == "scenes.DockedScene") acted = port_.act();
    if (acted) lastAction_ = deck_.tick;
}

std::string Captain::stuckReason() const { return "nothing to do on " + lastScene_ + " (" + Screen::shownTexts().substr(0, 300) + ")"; }

}  // namespace campaign
