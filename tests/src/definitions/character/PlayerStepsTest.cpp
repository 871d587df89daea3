// The player's landings under sabotage, mining, unlocking of destinations, and quest
// bookkeeping.

#include <gtest/gtest.h>

#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/DialogPromptSabotageEnd.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "src/support/RunningWorld.h"

using definitions::character::PlayerDefinition;
using definitions::world::DockLocationDefinition;

namespace {

// Every test gets a new fixture object and with it its own running world, so progress made by one
// test can't carry over to the next.
class PlayerSteps : public ::testing::Test {
protected:
    std::shared_ptr<base::WorldData> world = support::runningWorld();
    // Must be declared after the world, because members are initialized in the order of their
    // declaration and this one reads it.
    PlayerDefinition& player = *world->player;
    std::shared_ptr<DockLocationDefinition> dock = std::make_shared<DockLocationDefinition>();

    void TearDown() override {
        qor::Machine::currentlyUpdatingScene = nullptr;
        qor::Machine::currentScene = nullptr;
    }
    // Docked at the landing dock, as the docked scene runs.
    std::shared_ptr<scenes::DockedScene> docked() {
        // The scene is set as both the current and the updating one, and is returned so that a
        // test can look for prompts among its entities.
        auto scene = scenes::DockedScene::create();
        qor::Machine::currentlyUpdatingScene = scene;
        qor::Machine::currentScene = scene;
        return scene;
    }
    // An open solar-system map and a galaxy holding one dock of that navigation level.
    void unlockingWorld(int dockNumber, int minimumSkill) {
        auto map = scenes::GalaxyScene::create();
        map->worldNumber = 1;
        map->solarSystem = true;
        map->ticks = 100;
        qor::Machine::currentlyUpdatingScene = map;
        auto galaxy = std::make_shared<definitions::world::GalaxyDefinition>();
        // Leaves the target at exactly the index of its number, with null entries before it. The
        // number combines system and planet: system index 2 and planet 40 make 2040.
        galaxy->dockLocations.resize(static_cast<std::size_t>(dockNumber) + 1);
        auto target = std::make_shared<DockLocationDefinition>();
        target->minimumSkill = minimumSkill;
        galaxy->dockLocations.back() = target;
        world->definition = std::make_shared<definitions::world::WorldDefinition>();
        world->definition->galaxies = {galaxy};
    }
    // Runs only the player's own step. The scene is not updated, so its clock stays where the test
    // set it.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) player.update();
    }
};

}  // namespace

TEST_F(PlayerSteps, ASabotageStartsRarelyAndEndsWithinSevenLandings) {
    auto scene = docked();
    dock->dead = true;
    // A draw of 0 would pass any chance above zero, so staying unharmed here is due to the dead
    // world alone.
    core::PlainRandom::script({0.0});
    player.updateSabotageStatus(dock);
    EXPECT_FALSE(player.beingSabotaged) << "a dead world never starts one";

    dock->dead = false;
    // The draw of 0.02 lies between the two chances: too high for 1 %, low enough for the 6 % that
    // servants aboard bring.
    core::PlainRandom::script({0.02});
    player.updateSabotageStatus(dock);
    EXPECT_FALSE(player.beingSabotaged) << "1 % without servants";
    // Known by their short name, whatever the market calls them.
    auto servants = std::make_shared<definitions::commodity::CommodityDefinition>();
    servants->name = "Bonded Servants";
    servants->shortName = "servants";
    player.commodities = {servants};
    // The first draw decides whether a sabotage starts, the second sets the time of its next
    // event.
    core::PlainRandom::script({0.02, 0.5});
    player.updateSabotageStatus(dock);
    ASSERT_TRUE(player.beingSabotaged) << "6 % with servants aboard";
    EXPECT_EQ(player.nextSabotageEvent, 30000 + 14985) << "30000 plus a draw below 30000";

    // The highest draw every landing: it lasts while 4 plus the landings so far is at most 6.
    int landings = 0;
    // The counts tested are 4 + 0, 4 + 1 and 4 + 2, which let it last, then 4 + 3 = 7, which ends
    // it on the fourth landing. The limit of 20 keeps a sabotage that never ends from hanging the
    // test.
    while (player.beingSabotaged && landings < 20) {
        core::PlainRandom::script({1.0});
        player.updateSabotageStatus(dock);
        ++landings;
    }
    EXPECT_EQ(landings, 4);
    // The end clears both the count and the time of the next event, so that a later sabotage
    // starts from zero.
    EXPECT_EQ(player.sabotageEventsSoFar, 0);
    EXPECT_EQ(player.nextSabotageEvent, 0);
    EXPECT_EQ(scene->entities->every<dialog::DialogPromptSabotageEnd>()->size(), 1u);
}

TEST_F(PlayerSteps, MiningCountsTicksUntilItsResultIsPending) {
    // Asking for a system past the end extends the outer list up to it, here to 8 entries. A
    // negative system has no place in the list and simply reads as no activity.
    EXPECT_EQ(player.getMiningState(7, 3), PlayerDefinition::MINING_STATE_NO_ACTIVITY);
    EXPECT_EQ(player.miningProgress.size(), 8u) << "an unused system's list is made";
    EXPECT_EQ(player.getMiningState(-1, 3), PlayerDefinition::MINING_STATE_NO_ACTIVITY);

    player.startMining(1, 40);
    EXPECT_EQ(player.getMiningState(1, 40), PlayerDefinition::MINING_STATE_IN_PROGRESS);
    // Progress starts at 1 because 0 stands for no activity. After 2998 ticks it is 2999 and still
    // running, and the next tick brings it to 3000.
    EXPECT_EQ(player.getMiningProgress(1, 40), 1);
    ticks(2998);
    EXPECT_EQ(player.getMiningState(1, 40), PlayerDefinition::MINING_STATE_IN_PROGRESS);
    ticks(1);
    EXPECT_EQ(player.getMiningProgress(1, 40), 3000);
    ticks(50);
    EXPECT_EQ(player.getMiningState(1, 40), PlayerDefinition::MINING_STATE_RESULT_PENDING);
    player.clearMiningState(1, 40);
    EXPECT_EQ(player.getMiningState(1, 40), PlayerDefinition::MINING_STATE_NO_ACTIVITY);
    // Clearing a planet that was never mined, far past the end of its list, is harmless.
    player.clearMiningState(2, 999);
    EXPECT_EQ(player.getMiningProgress(2, 999), 0);
}

TEST_F(PlayerSteps, UnlockingProgressesWhileTheNavigationSkillSuffices) {
    unlockingWorld(2040, 5);
    player.planetsUnlocked[2].resize(41);
    player.planetsUnlocked[2][40] = 0.25;
    // The parts are system index, planet index, length in ticks and unlock skill. The stored
    // fraction gives the starting point: 0.25 × 4000 = 1000.
    player.startUnlockingDestination("2/40/4000/1");
    EXPECT_EQ(player.unlockProgress, 1000);
    EXPECT_EQ(player.unlockSkill, 1);

    ticks(10);
    EXPECT_EQ(player.unlockProgress, 1000) << "navigation 1 + 3 is below 5";
    // Navigation 2 + 3 meets the required 5, so the ten ticks now count. The ten before had no
    // effect and are not made up for.
    player.skills[PlayerDefinition::SKILL_NAVIGATION] = 2;
    ticks(10);
    EXPECT_EQ(player.unlockProgress, 1010);
    // The stored fraction is one tick behind the counter, as it is written before the counter is
    // raised.
    EXPECT_DOUBLE_EQ(player.planetsUnlocked[2][40], 1009.0 / 4000);
}

TEST_F(PlayerSteps, AnUnlockingCompletesOnTheTickAfterItsLength) {
    unlockingWorld(17, 0);
    player.startUnlockingDestination("0/17/100/1");
    // The counter goes from 0 to 101 in 101 ticks. Completion needs a count above 100 at the start
    // of a tick, which tick 102 is the first to find.
    ticks(101);
    EXPECT_TRUE(player.isDestinationUnlocking());
    ticks(1);
    EXPECT_FALSE(player.isDestinationUnlocking()) << "on tick length + 2";
    EXPECT_EQ(player.planetsUnlocked[0][17], 1.0);

    player.startUnlockingDestination("0/9/100/1");
    // Both steps are needed: the player keeps its own link to the last map, so replacing the
    // updating scene alone could leave that map in use.
    qor::Machine::currentlyUpdatingScene = scenes::GameScene::create();
    player.galaxyScene.reset();
    ticks(5);
    EXPECT_EQ(player.unlockProgress, 0) << "no map known: the unlocking waits";
    player.startUnlockingDestination("0/18/100/1");
    // The docks end at index 17, so destination 18 lies past the list and its unlocking must wait
    // rather than read there.
    unlockingWorld(17, 0);
    ticks(5);
    EXPECT_EQ(player.unlockProgress, 0) << "a destination the world lacks waits too";
}

// Finishing a quest twice counts once, and the last quest in the list is the current one.
TEST_F(PlayerSteps, QuestsKeepTheCurrentOneLastAndEachFinishedNumberOnce) {
    player.setQuestFinished(4);
    player.setQuestFinished(4);
    EXPECT_EQ(player.completedQuestCount(), 1);
    EXPECT_TRUE(player.getQuestFinished(4));

    // Giving up a quest when none is held does nothing.
    player.forfeitCurrentQuest();
    EXPECT_FALSE(player.activeQuest());
    std::vector<std::shared_ptr<definitions::quest::QuestDefinition>> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(std::make_shared<definitions::quest::QuestDefinition>());
        taken.back()->templateNumber = 10 + i;
    }
    player.quests = taken;
    EXPECT_EQ(player.getCurrentQuest(), taken[2]);
    // A separate object with the same template number counts as equivalent, so quests are compared
    // by number and not by pointer.
    auto same = std::make_shared<definitions::quest::QuestDefinition>();
    same->templateNumber = 12;
    EXPECT_TRUE(player.hasEquivilantQuest(same));
    // Only the last quest is dropped. The others keep their order, which makes quest 11 the
    // current one.
    player.forfeitCurrentQuest();
    EXPECT_EQ(player.quests, (std::vector{taken[0], taken[1]}));
}
