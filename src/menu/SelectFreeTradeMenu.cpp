#include "menu/SelectFreeTradeMenu.h"

#include "core/RandomAside.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "gui/SaveProblemNotify.h"
#include "base/SavedData.h"
#include "menu/CreateProfileMenu.h"
#include "menu/MainMenu.h"
#include "menu/SelectProfileMenu.h"
#include "qor/game/EntityGUIHelper.h"
#include "qor/game/EntityHelper.h"
#include "qor/resource/Resources.h"

namespace menu {

using qor::resource::Resources;

std::shared_ptr<SelectFreeTradeMenu> SelectFreeTradeMenu::create() {
    auto m = std::make_shared<SelectFreeTradeMenu>();
    m->construct();
    return m;
}

void SelectFreeTradeMenu::_init() {
    top = Entity::create();
    top->setImage(Resources::getImage("select-character-a.png"));
    bottom = Entity::create();
    bottom->setImage(Resources::getImage("select-character-b.png"));
    const double midY = gameHeight / 2.0 + 30;
    int offset = 5;
    for (const auto& card : {top, bottom}) {
        card->getHelper()->setupButton("");
        card->position->x = gameWidth / 2.0;
        card->setIsScreenCoordinates(true);
        card->setLayerByName("AfterGUI");
        auto gui = card->getGUIHelper();
        gui->fadeAlpha();
        gui->fadeSlide(200);
        gui->fadeIn(offset, 0.05, 20);
        offset += 5;
    }
    top->position->y = midY;
    top->setHandleY(1);
    bottom->position->y = midY + 6;
    bottom->setHandleY(-1);
    makeBack();
}

// Back stands at the menus' height for it, left of the lower card, which covers the place the
// other menus keep for it.
void SelectFreeTradeMenu::makeBack() {
    const auto menu = MainMenu::current();
    if (!menu) return;
    // Made aside: a new captain's seeded game draws its chances as it did before Back was here.
    const core::RandomAside aside;
    back = menu->button("Back");
    back->setIsScreenCoordinates(true);
    back->position->x = bottom->position->x - bottom->getWidth() / 2 - BACK_GAP - back->getWidth() / 2;
    back->position->y = MainMenu::backy;
    auto gui = back->getGUIHelper();
    gui->fadeAlpha();
    gui->fadeSlide(200);
    gui->fadeIn(15, 0.05, 20);
}

void SelectFreeTradeMenu::fadeOutAll() {
    for (const auto& e : {top, bottom, back})
        if (e) e->getGUIHelper()->fadeOut();
}

void SelectFreeTradeMenu::choose(bool freeTrade) {
    fadeOutAll();
    over = 1;
    overFreeTrade = freeTrade;
}

// The name screen again, with the name the player typed: he may change it, or cancel.
void SelectFreeTradeMenu::goBack() {
    fadeOutAll();
    // The cards and Back fade out on their own and go when faded.
    top = bottom = back = nullptr;
    auto naming = CreateProfileMenu::create();
    naming->name = name;
    if (const auto menu = MainMenu::current()) menu->registerButtons({naming});
    remove();
}

void SelectFreeTradeMenu::_update() {
    if (over > 0) {
        if (++over > START_DELAY) {
            runGame(overFreeTrade);
            remove();
        }
        return;
    }
    if (top->getHelper()->mHit())
        choose(false);
    else if (bottom->getHelper()->mHit())
        choose(true);
    else if (back && back->getHelper()->mHit())
        goBack();
}

void SelectFreeTradeMenu::runGame(bool freeTrade) {
    const auto menu = MainMenu::current();
    auto player = definitions::character::PlayerDefinition::create();
    player->name = name;
    player->character = "derader";
    player->freeTrade = freeTrade;
    player->portraitName = portraitName;
    if (!freeTrade) {
        auto quest = definitions::quest::QuestDefinition::getSpecific(0);
        if (quest) {
            quest->mainQuest = true;
            player->quests = {quest};
        }
    }
    if (menu) {
        menu->profiles().push_back(player);
        if (!menu->savedData->saveAt(player, "the start of this captain's game")) return askToPlayUnsaved(*menu, player);
        // What the save found is read before the game covers the menu.
        if (!menu->savedData->saveNote.empty()) {
            gui::SaveProblemNotify::create("Captain Saved", menu->savedData->saveNote)->onOk = [player] {
                player->runGame(!player->freeTrade);
            };
            return;
        }
    }
    player->runGame(!freeTrade);
}

void SelectFreeTradeMenu::askToPlayUnsaved(MainMenu& menu, const Profile& player) {
    auto notice = gui::SaveProblemNotify::create(
        "Captain Not Saved", menu.savedData->saveProblem + " Play this captain without saving, or go back?",
        "Play unsaved", "Back");
    notice->onOk = [player] { player->runGame(!player->freeTrade); };
    // Back leaves the list as the file has it.
    notice->onOther = [saved = menu.savedData, player] {
        std::erase(saved->profiles, player);
        SelectProfileMenu::create();
    };
}

void SelectFreeTradeMenu::_remove() {
    for (const auto& e : {top, bottom, back})
        if (e) e->remove();
}

CORE_REGISTER(SelectFreeTradeMenu) {
    CORE_ADD_FIELDS(SelectFreeTradeMenu, name, portraitName, top, bottom, back, over, overFreeTrade)
}

}  // namespace menu
