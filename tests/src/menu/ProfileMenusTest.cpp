// The profile menus: the rows of the list, typing a captain's name, the choice of campaign or
// free trade and the start of the game, and deleting a profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/GalaxyCharacters.h"
#include "battle/CapitalShip.h"
#include "battle/parts/ShipPart.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "gui/LargeIcon.h"
#include "dialog/Portrait.h"
#include "qor/game/EntityGUIHelper.h"
#include "menu/CreateProfileMenu.h"
#include "menu/DeleteProfileMenu.h"
#include "menu/SelectFreeTradeMenu.h"
#include "menu/SelectProfileMenu.h"
#include "objects/Hint.h"
#include "qor/plugins/EntityButton.h"
#include "qor/plugins/Transition.h"
#include "scenes/BattleScene.h"
#include "scenes/GalaxyScene.h"
#include "src/menu/MenuWorld.h"
#include "support/TextBounds.h"

namespace menu_test {
namespace {

using definitions::character::PlayerDefinition;
using menu::CreateProfileMenu;
using menu::SelectFreeTradeMenu;
using menu::SelectProfileMenu;

class ProfileMenus : public MenuWorld {
protected:
    void addProfiles(int n) {
        for (int i = 0; i < n; ++i) {
            auto p = PlayerDefinition::create();
            p->name = "Captain " + std::to_string(i);
            p->level = 10 + i;
            menu->profiles().push_back(p);
        }
    }
    std::shared_ptr<SelectProfileMenu> showList() {
        click(*menu->play);
        tick(30);
        return find<SelectProfileMenu>();
    }
    std::shared_ptr<CreateProfileMenu> showCreation() {
        const auto list = showList();
        click(*list->playButtons.back());
        tick(30);
        return find<CreateProfileMenu>();
    }
    static int fadeOffset(const qor::game::Entity& e) {
        return const_cast<qor::game::Entity&>(e).getGUIHelper()->getTransition()->fadingOffset;
    }
};

TEST_F(ProfileMenus, RowsFollowTheProfilesWithANewRowWhileFewerThanFour) {
    const struct {
        int profiles;
        std::size_t rows, deletes;
        bool newRow;
    } cases[] = {{0, 1, 0, true}, {3, 4, 3, true}, {4, 4, 4, false}};
    for (const auto& c : cases) {
        open();
        addProfiles(c.profiles);
        const auto list = showList();
        ASSERT_TRUE(list) << c.profiles;
        EXPECT_EQ(list->profiles.size(), c.rows);
        EXPECT_EQ(list->playButtons.size(), c.rows);
        EXPECT_EQ(list->deleteButtons.size(), c.deletes);
        EXPECT_EQ(list->playerProfiles.back() == nullptr, c.newRow);
        for (std::size_t i = 0; i < c.rows; ++i)
            EXPECT_DOUBLE_EQ(list->profiles[i]->position->y, 173 + 94.0 * static_cast<double>(i));
        EXPECT_EQ(fadeOffset(*list->back), 6 * static_cast<int>(c.rows));
        TearDown();
        SetUp();
    }
}

TEST_F(ProfileMenus, ARowShowsTheNameAndLevelAndPlayStartsThatProfileWithoutTheIntro) {
    open();
    addProfiles(2);
    const auto list = showList();
    const auto& row = list->profiles[1];
    std::vector<std::string> texts;
    for (const auto& child : *row->children)
        if (child->vars->exists("oldText")) texts.push_back(child->vars->get("oldText").toString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Captain 1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Level 11"), texts.end());
    click(*list->playButtons[1]);
    EXPECT_EQ(base::WorldData::getSingleton()->player, menu->profiles()[1]);
    EXPECT_EQ(machine->scenes.size(), 3u) << "the overview and the system, no dialog";
    EXPECT_EQ(savedFile(), "") << "Play saves nothing";
}

// What the world keeps unsaved belongs to the captain played: a captain played after another
// owes none of his fines, is hunted by none of his pursuers, is told of none of his losses,
// finds none of his fights on the map, and is told what a captain is told once (how an
// escape pod flies, how to fire in a first battle) though the one before was told it.
TEST_F(ProfileMenus, ACaptainPlayedFindsNothingLeftByTheCaptainPlayedBefore) {
    open();
    addProfiles(2);
    const auto world = base::WorldData::getSingleton();
    world->player = menu->profiles()[0];
    for (const char* key : {"tax_3", "hunted", "destroyed"}) world->setTimedData(key, core::Dynamic(true));
    world->player_battle_data->setupBattle(nullptr, nullptr, nullptr, nullptr, nullptr, {});
    world->player_battle_data->battleStarted();
    scenes::GalaxyScene::hasHadEscapePodInstructions = true;
    scenes::BattleScene::clickToFireCreated = true;

    const auto list = showList();
    click(*list->playButtons[1]);
    EXPECT_EQ(world->player, menu->profiles()[1]);
    EXPECT_TRUE(world->timedDataStore.empty());
    EXPECT_EQ(world->player_battle_data->state, definitions::PlayerBattleData::STATE_NO_BATTLE);
    EXPECT_FALSE(scenes::GalaxyScene::hasHadEscapePodInstructions);
    EXPECT_FALSE(scenes::BattleScene::clickToFireCreated);
}

TEST_F(ProfileMenus, TheNameTakesLettersAndSpacesCapitalisedAndSixteenAtMost) {
    open();
    auto creation = showCreation();
    ASSERT_TRUE(creation);
    EXPECT_FALSE(creation->ok->button->enabled);
    keys().HandleKeyDown(16);  // Shift makes no difference
    type("john smith");
    keys().HandleKeyUp(16);
    EXPECT_EQ(creation->name, "John Smith");
    EXPECT_TRUE(creation->ok->button->enabled);
    press(97);   // keypad 1
    press(112);  // F1
    EXPECT_EQ(creation->name, "John Smith") << "the keypad and function keys type nothing";
    type("abcdefgh");
    EXPECT_EQ(creation->name, "John Smithabcdef") << "the 17th is dropped";
    for (int i = 0; i < 16; ++i) press(8);
    EXPECT_EQ(creation->name, "");
    EXPECT_FALSE(creation->ok->button->enabled);
    press(13);
    EXPECT_EQ(count<SelectFreeTradeMenu>(), 0u) << "Enter with no name does nothing";
}

TEST_F(ProfileMenus, BackspaceFirstHidesThePlaceholderForGood) {
    open();
    auto creation = showCreation();
    press(8);
    tick(160);
    EXPECT_TRUE(creation->nameSet);
    EXPECT_TRUE(creation->box->isHidden());
}

TEST_F(ProfileMenus, EnterConfirmsLikeOkAndCancelGivesTheMainButtons) {
    open();
    auto creation = showCreation();
    type("ada");
    press(13);
    const auto choice = find<SelectFreeTradeMenu>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->name, "Ada");
    EXPECT_EQ(choice->portraitName, "derader");
    // The captain pictured is the one handed on, drawn as the display and the dialogs draw it.
    const auto pictured = std::dynamic_pointer_cast<dialog::Portrait>(creation->bigPortrait);
    ASSERT_TRUE(pictured);
    EXPECT_EQ(pictured->portraitName, choice->portraitName + ".png");

    TearDown();
    SetUp();
    open();
    creation = showCreation();
    click(*creation->cancel);
    tick(40);
    EXPECT_FALSE(menu->play->_removed);
    EXPECT_EQ(count<SelectProfileMenu>(), 0u);
}

// Once the name is taken the screen fades out and reads no more keys: Enter again, or OK,
// opens no second choice and lowers the interface layer no second time.
TEST_F(ProfileMenus, ASecondEnterWhileTheScreenFadesOutIsNotTaken) {
    open();
    auto creation = showCreation();
    type("ada");
    press(13);
    ASSERT_EQ(count<SelectFreeTradeMenu>(), 1u);
    const int layer = menu->guiLayerNumber;
    press(13);
    click(*creation->ok);
    ASSERT_FALSE(creation->_removed) << "still fading out";
    EXPECT_EQ(count<SelectFreeTradeMenu>(), 1u);
    EXPECT_EQ(menu->guiLayerNumber, layer);
    tick(40);
    EXPECT_TRUE(creation->_removed);
    EXPECT_EQ(count<SelectFreeTradeMenu>(), 1u);
}

// While the list and the name screen fade out they take no clicks: a double click on New
// opens one creation screen, and a Cancel in the tick of the Enter that took the name does
// not take it back.
TEST_F(ProfileMenus, ClicksWhileAScreenFadesOutAreNotTaken) {
    open();
    const auto list = showList();
    ASSERT_TRUE(list);
    click(*list->playButtons.back());
    click(*list->playButtons.back());
    tick(30);
    EXPECT_EQ(count<CreateProfileMenu>(), 1u) << "one creation screen";

    const auto creation = find<CreateProfileMenu>();
    ASSERT_TRUE(creation);
    type("ada");
    keys().HandleKeyDown(13);
    click(*creation->cancel);
    keys().HandleKeyUp(13);
    tick(40);
    const auto choice = find<SelectFreeTradeMenu>();
    ASSERT_TRUE(choice) << "the name was taken";
    EXPECT_EQ(choice->name, "Ada");
    EXPECT_TRUE(menu->play->_removed) << "Cancel came too late: the main buttons stay away";
}

TEST_F(ProfileMenus, TheCampaignWinsATieAndStartsTwentyTicksAfterTheClick) {
    open();
    auto creation = showCreation();
    type("dava");
    press(13);
    tick(40);
    const auto choice = find<SelectFreeTradeMenu>();
    ASSERT_TRUE(choice && choice->top && choice->bottom);
    choice->top->getHelper();
    // Both pictures report the click of one tick: the upper one is tested first.
    const int x = screenX(*choice->top), y = screenY(*choice->top) - 60;
    mouse().handleMouseMove(x, y);
    mouse().handleMouseDown();
    mouse().handleMouseClick(x, y);
    choice->bottom->position->y = choice->top->position->y;
    choice->bottom->setHandleY(1);
    tick();
    mouse().handleMouseUp();
    EXPECT_EQ(choice->over, 1);
    EXPECT_FALSE(choice->overFreeTrade);
    tick(19);
    EXPECT_EQ(machine->scenes.size(), 1u);
    tick(1);
    ASSERT_GE(machine->scenes.size(), 3u);
    const auto& profiles = base::SavedData::_singleton->profiles;
    ASSERT_EQ(profiles.size(), 1u);
    const auto& dava = profiles.back();
    EXPECT_EQ(dava->name, "Dava");
    EXPECT_EQ(dava->character, "derader");
    EXPECT_FALSE(dava->freeTrade);
    ASSERT_EQ(dava->quests.size(), 1u);
    EXPECT_TRUE(dava->quests[0]->mainQuest);
    EXPECT_EQ(dava->quests[0]->templateNumber, 0);
    base::SavedData::_singleton = nullptr;
    const auto saved = base::SavedData::getSingleton();
    ASSERT_EQ(saved->profiles.size(), 1u) << "in save.dat before the game starts";
    EXPECT_EQ(saved->profiles[0]->name, "Dava");
}

TEST_F(ProfileMenus, FreeTradeStartsWithoutQuestsOrTheIntro) {
    open();
    auto creation = showCreation();
    type("lee");
    press(13);
    tick(40);
    const auto choice = find<SelectFreeTradeMenu>();
    clickAt(screenX(*choice->bottom), screenY(*choice->bottom) + 60);
    tick(20);
    const auto& lee = base::SavedData::_singleton->profiles.back();
    EXPECT_TRUE(lee->freeTrade);
    EXPECT_TRUE(lee->quests.empty());
    EXPECT_EQ(machine->scenes.size(), 3u) << "no dialog";
}

// The cards offer a way back: Back returns to the name screen with the name typed, takes no
// captain and lays no button over the cards; from there the name may be changed and the
// cards come again.
TEST_F(ProfileMenus, BackFromTheCardsReturnsToTheNameWithTheNameKept) {
    open();
    showCreation();
    type("ada");
    press(13);
    tick(40);
    auto choice = find<SelectFreeTradeMenu>();
    ASSERT_TRUE(choice && choice->back);
    const auto back = support::boundsOf(*choice->back, *menu);
    for (const auto& card : {choice->top, choice->bottom})
        EXPECT_FALSE(back.overlaps(support::boundsOf(*card, *menu))) << back;
    EXPECT_TRUE(support::window().contains(back)) << back;
    const std::vector<qor::game::Entity::Ptr> shown = {choice->top, choice->bottom, choice->back};
    click(*choice->back);
    tick(40);
    EXPECT_EQ(count<SelectFreeTradeMenu>(), 0u);
    for (const auto& e : shown) EXPECT_TRUE(e->_removed) << "faded out and gone";
    const auto naming = find<CreateProfileMenu>();
    ASSERT_TRUE(naming);
    EXPECT_EQ(naming->name, "Ada");
    EXPECT_TRUE(base::SavedData::_singleton->profiles.empty()) << "no captain made";

    type("n");
    press(13);
    tick(40);
    choice = find<SelectFreeTradeMenu>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->name, "Adan");
    clickAt(screenX(*choice->top), screenY(*choice->top) - 60);  // the card stands on its place
    tick(21);
    ASSERT_EQ(base::SavedData::_singleton->profiles.size(), 1u);
    EXPECT_EQ(base::SavedData::_singleton->profiles.back()->name, "Adan");
}

// The demonstration fight behind the menu runs for seconds before a captain is made; the
// captain's first fight, met on the map and taken up with Fight, still shows "Click to fire!"
// over the laser bay the new ship carries first.
TEST_F(ProfileMenus, TheFirstFightAfterTheMenuStillHintsClickToFire) {
    open();
    tick(400);
    auto creation = showCreation();
    type("lee");
    press(13);
    tick(40);
    const auto choice = find<SelectFreeTradeMenu>();
    ASSERT_TRUE(choice);
    clickAt(screenX(*choice->bottom), screenY(*choice->bottom) + 60);
    tick(60);
    const auto map = std::dynamic_pointer_cast<scenes::GalaxyScene>(qor::Machine::currentScene);
    ASSERT_TRUE(map && map->solarSystem) << "the captain is on the map";

    // A pirate turns on the captain, as a hostile ship met in flight does.
    const auto pirate = dialog::DialogClassBattle::create();
    pirate->character = base::GalaxyCharacters::getSingleton()->getCharacter(
        definitions::factions::FactionDefinition::FACTION_PIRATES, 1);
    pirate->context = "beingattacked";
    tick(40);
    const auto fight = pirate->getOptionDisplay("Fight");
    ASSERT_TRUE(fight);
    fight->preRender();
    const auto& camera = *map->view->camera;
    clickAt(static_cast<int>(fight->getGlobalX() - camera.x), static_cast<int>(fight->getGlobalY() - camera.y));
    tick(60);
    const auto battle = std::dynamic_pointer_cast<scenes::BattleScene>(qor::Machine::currentScene);
    ASSERT_TRUE(battle && !battle->mainMenu && battle->playerShip) << "the fight is on";
    const auto& bays = battle->playerShip->specialWeapons;
    ASSERT_FALSE(bays.empty());
    ASSERT_TRUE(bays[0] && bays[0]->extraButton);
    // The hint comes once the battle takes input and stays up, drawn at its full strength (a
    // hint fades in to 0.95), for the better part of two seconds.
    std::shared_ptr<objects::Hint> hint;
    int ticksAtFull = 0;
    for (int i = 0; i < 300; ++i) {
        tick();
        for (const auto& h : objects::Hint::allHints)
            if (!h->_removed && h->getScene() == battle) hint = h;
        if (!hint || hint->_removed || hint->alpha < 0.94) continue;
        const auto texts = support::laidOutTexts(*battle);
        ticksAtFull += std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Click to fire!"; });
    }
    ASSERT_TRUE(hint) << "the firing hint";
    EXPECT_EQ(hint->over.lock(), bays[0]->extraButton);
    EXPECT_GE(ticksAtFull, 100) << "drawn at full strength for a second and more";
    EXPECT_TRUE(scenes::BattleScene::clickToFireCreated) << "and only in the first battle";
}

TEST_F(ProfileMenus, DeleteAsksThenTakesTheProfileOutOfTheListOnly) {
    open();
    addProfiles(4);
    auto list = showList();
    const auto doomed = menu->profiles()[1];
    testing::internal::CaptureStderr();
    click(*list->deleteButtons[1]);
    const std::string log = testing::internal::GetCapturedStderr();
    const auto prompt = find<menu::DeleteProfileMenu>();
    ASSERT_TRUE(prompt);
    EXPECT_EQ(log.find("Missing picture"), std::string::npos) << "the notice has no backing and asks for none: " << log;
    EXPECT_EQ(prompt->text(), "Are you sure you want to delete this profile: Captain 1");
    tick(40);
    click(*prompt->ok);
    tick(40);
    EXPECT_EQ(menu->profiles().size(), 3u);
    EXPECT_EQ(std::find(menu->profiles().begin(), menu->profiles().end(), doomed), menu->profiles().end());
    list = find<SelectProfileMenu>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->playerProfiles.back(), nullptr) << "the New row is back";
    EXPECT_EQ(savedFile(), "") << "the file follows at the next save";
}

TEST_F(ProfileMenus, CancelLeavesTheListAsItWas) {
    open();
    addProfiles(1);
    auto list = showList();
    click(*list->deleteButtons[0]);
    tick(40);
    const auto prompt = find<menu::DeleteProfileMenu>();
    click(*prompt->other);
    tick(40);
    EXPECT_EQ(menu->profiles().size(), 1u);
    list = find<SelectProfileMenu>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->deleteButtons.size(), 1u);
}

}  // namespace
}  // namespace menu_test
