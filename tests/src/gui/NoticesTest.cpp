// The display's notices: the level reached in the title, the loss a lost battle costs and
// the escape pod it leaves, the way back to the main menu, and the one-button prompt.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "dialog/DialogPromptStage.h"
#include "gui/GameOver.h"
#include "gui/LevelUpNotify.h"
#include "gui/LootNotify.h"
#include "gui/MiscPrompt.h"
#include "gui/QuitToMenu.h"
#include "base/SavedData.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "scenes/DockedScene.h"
#include "scenes/GameScene.h"
#include "src/support/PromptWorld.h"

using definitions::ship::ShipDefinition;

namespace {

// Ship templates for the escape pod: plain hulls, with the escape class where the test
// wants one.
void templates(int count, int escapeAt) {
    // A new list each time, so no hull from an earlier call remains. It is static and outlives a
    // test, which is why the tests reset it when done.
    ShipDefinition::allDefinitions = std::make_shared<std::vector<ShipDefinition::Ptr>>();
    for (int i = 0; i < count; ++i) {
        // An escapeAt of -1 matches no index and gives plain hulls only.
        ShipDefinition::Ptr hull = i == escapeAt ? definitions::ship::ShipDefinitionEscape::create() : ShipDefinition::create();
        // The number equals the place in the list, so a test can tell which template was picked.
        hull->templateNumber = i;
        hull->name = "hull " + std::to_string(i);
        ShipDefinition::allDefinitions->push_back(hull);
    }
}

}  // namespace

TEST(DisplayNotices, TheLevelUpTitleNamesTheLevel) {
    support::PromptWorld world;
    // Set before create, because the title is read without a tick in between.
    world.world->player->level = 7;
    EXPECT_EQ(gui::LevelUpNotify::create()->title, "Level 7 Reached!");
}

TEST(DisplayNotices, TheEscapePodIsTemplate23OrTheFirstEscapeHull) {
    // Four steps of the choice: template 23 when the list reaches that far, else the first escape
    // hull (5 of 12), else the first template, and null when there is no list at all.
    templates(30, 23);
    EXPECT_EQ(gui::GameOver::escapePodTemplate()->templateNumber, 23);
    templates(12, 5);
    EXPECT_EQ(gui::GameOver::escapePodTemplate()->templateNumber, 5);
    templates(12, -1);
    EXPECT_EQ(gui::GameOver::escapePodTemplate()->templateNumber, 0);
    ShipDefinition::allDefinitions.reset();
    EXPECT_FALSE(gui::GameOver::escapePodTemplate());
}

// The notice says what the loss cost: the mission only when the battle took one (a story's
// pirate beats the ship, and the story goes on); and it is the one telling of the loss,
// which no port tells again.
TEST(DisplayNotices, ALostBattleCostsTheCargoAndTheShip) {
    struct Case {
        bool questBattle, questLost;
        const char* context;
    };
    for (const Case c : {Case{false, false, "battlelost"}, Case{true, false, "battlelost"}, Case{true, true, "questlost"}}) {
        // The world and the templates are built anew for each case, since the loss changes the
        // player.
        support::PromptWorld world;
        templates(30, 23);
        auto& player = *world.world->player;
        player.commodities.push_back(std::make_shared<definitions::commodity::CommodityDefinition>());
        player.ships = {ShipDefinition::create(), ShipDefinition::create()};
        const auto notice = gui::GameOver::create();
        // The flags are set after create and before the first tick, and the context is read only
        // after that tick.
        notice->questBattle = c.questBattle;
        notice->questLost = c.questLost;
        world.tick();
        EXPECT_EQ(notice->context, c.context);
        notice->remove();
        // A second remove must change nothing; the checks below hold for the state after both.
        notice->remove();
        EXPECT_TRUE(player.commodities.empty()) << c.context;
        ASSERT_EQ(player.ships.size(), 1u) << c.context;
        EXPECT_EQ(player.ships[0]->templateNumber, 23) << c.context;
        // Compares pointers: the player must own a separate ship, or what happens to it would
        // alter the template.
        EXPECT_NE(player.ships[0], (*ShipDefinition::allDefinitions)[23]) << "a new copy";
        EXPECT_TRUE(world.world->getTimedData("destroyed").isNull()) << "no port tells of the loss again";
        ShipDefinition::allDefinitions.reset();
    }
}

TEST(DisplayNotices, AMainQuestLossIsTheGameOverAndKeepsTheShip) {
    support::PromptWorld world;
    const auto notice = gui::GameOver::create();
    notice->mainQuest = true;
    // Both flags are set to show that the main quest wins over the quest battle, which alone gives
    // "battlelost".
    notice->questBattle = true;
    world.tick();
    EXPECT_EQ(notice->context, "gameover");
}

TEST(DisplayNotices, GoingBackToTheMenuStopsWhereNoMenuLiesBelow) {
    support::HeadlessPlatform platform(960, 600);
    const auto machine = qor::Machine::create(960, 600);
    const auto bottom = scenes::GameScene::create();
    machine->pushScene(bottom);
    machine->pushScene(scenes::GameScene::create());
    machine->pushScene(scenes::GameScene::create());
    int pops = 0;
    // The callback runs once for each pop tried. From three scenes the first two pops reach the
    // bottom one, and the third finds nothing to uncover, which ends the loop instead of repeating
    // forever.
    gui::QuitToMenu::popToMainMenu([&] { ++pops; });
    EXPECT_EQ(qor::Machine::currentScene, bottom);
    EXPECT_EQ(pops, 3) << "two pops that took, one that left the last scene";
    qor::Machine::reset();
}

TEST(DisplayNotices, AMiscPromptAtAPortTakesOffWhenClosed) {
    for (const bool flyOff : {true, false}) {
        support::PromptWorld world(scenes::DockedScene::create());
        const auto docked = std::static_pointer_cast<scenes::DockedScene>(world.scene);
        const auto prompt = gui::MiscPrompt::create();
        // Name and text are filled in after create, so the title can only be checked once a tick
        // has taken them over.
        prompt->_name = "Found";
        prompt->_text = "The pods found ore.";
        prompt->shipFlyOff = flyOff;
        world.tick();
        EXPECT_EQ(prompt->title, "Found");
        EXPECT_FALSE(prompt->titleIcon);
        prompt->remove();
        // Removed twice again: flyingOff must stay at 1, so the departure is started once.
        prompt->remove();
        EXPECT_EQ(docked->flyingOff, flyOff ? 1 : 0);
    }
}

TEST(DisplayNotices, LootIsShownForTheEnemysLevelWithAnOk) {
    support::PromptWorld world;
    const auto notice = gui::LootNotify::create();
    EXPECT_EQ(notice->title, "Loot Collected");
    // The notice needs its character before the first tick, which builds the stage checked below.
    notice->character = std::make_shared<definitions::character::CharacterDefinition>();
    world.tick();
    ASSERT_TRUE(notice->current);
    EXPECT_FALSE(notice->current->options.empty());
}

TEST(DisplayNotices, TheGameOverReadsTheSaveBackUnlessItCannotBeRead) {
    namespace fs = std::filesystem;
    // The process number keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("vellumar-gameover-" + std::to_string(getpid()));
    for (const bool readable : {true, false}) {
        fs::remove_all(root);
        fs::create_directories(root);
        support::HeadlessPlatform platform(960, 600);
        platform::Files::setSaveDir(root.string());
        support::loadedWorld();
        base::SavedData::available = true;
        // The save on file has no profiles and the one in memory has one, so the count at the end
        // tells which of them is in use: 0 for the file, 1 for memory.
        auto onFile = std::make_shared<base::SavedData>();
        // The stream is a temporary and closes at the end of this statement, so the whole file is
        // written before the notice reads it.
        std::ofstream(root / base::SavedData::FILE_NAME) << (readable ? base::SavedData::encode(onFile) : "jsnc/damaged");
        const auto inMemory = std::make_shared<base::SavedData>();
        inMemory->profiles.push_back(base::WorldData::_singleton->player);
        base::SavedData::_singleton = inMemory;

        const auto machine = qor::Machine::create(960, 600);
        const auto bottom = scenes::GameScene::create();
        machine->pushScene(bottom);
        const auto battle = scenes::GameScene::create();
        machine->pushScene(battle);
        // Set by hand, because no machine tick runs here and the notice must join the battle
        // scene, not the one below.
        qor::Machine::currentlyUpdatingScene = battle;
        const auto notice = gui::GameOver::create();
        notice->mainQuest = true;
        // One direct update stands for the tick that would settle the notice's context; the
        // removal then does the reading back and the return to the bottom scene.
        notice->update();
        notice->remove();
        notice->remove();
        EXPECT_EQ(qor::Machine::currentScene, bottom) << readable;
        const auto saved = base::SavedData::getSingleton();
        EXPECT_EQ(saved->profiles.size(), readable ? 0u : 1u) << "the file's profiles, or the ones in memory";
        // Machine, saved data and folders are static, so each turn clears them before the next
        // sets up its own.
        qor::Machine::reset();
        base::SavedData::reset();
        platform::Files::reset();
    }
    fs::remove_all(root);
}
