// The battle scene: the field and formation it stages, the music by level gap, the battle
// that cannot be staged, and the per-tick rules: the saved health floor, the soft pause, the
// four outcomes with their counters, record code, texts and loot notice, their precedence,
// and the crates that hold the end open.

#include <gtest/gtest.h>

#include <cmath>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/CapitalShip.h"
#include "battle/LootCrate.h"
#include "battle/parts/EmptyBay.h"
#include "battle/parts/EmptyBridge.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "gui/LargeIcon.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestStageFactionKill.h"
#include "dialog/DialogPrompt.h"
#include "gui/GameOver.h"
#include "gui/LootNotify.h"
#include "objects/Asteroid.h"
#include "platform/Files.h"
#include "qor/Config.h"
#include "qor/Machine.h"
#include "qor/audio/AudioScene.h"
#include "qor/audio/GameSound.h"
#include "src/battle/BattleWorld.h"

using scenes::BattleScene;

namespace {

// The tests stage a battle through the base fixture, set ship fields directly and then run single
// ticks. Staging and the outcome checks are separate steps, so a test can put the ships in a state
// that would take long play to reach.
class Battles : public battle_test::BattleWorld {
protected:
    // Where a ship's float swings about: its place, the float's start left out (rounded).
    static std::pair<double, double> floatMiddle(const battle::CapitalShip& ship) {
        using battle::CapitalShip;
        // The float keeps a ship off its middle by its reach times a cosine of randTicks, so
        // adding that same offset back gives the middle. Rounding removes the floating-point
        // remainder, which lets the tests compare with whole numbers by ==.
        return {std::round(ship.position->x + CapitalShip::FLOAT_REACH_X * std::cos(ship.randTicks / CapitalShip::FLOAT_X_PERIOD)),
                std::round(ship.position->y + CapitalShip::FLOAT_REACH_Y *
                                                  std::cos(ship.randTicks / CapitalShip::FLOAT_Y_PERIOD + CapitalShip::FLOAT_Y_PHASE))};
    }
    // The opponent's ship number of each enemy ship, by ship, with its start place.
    std::map<int, std::pair<double, double>> starts() const {
        // Index 0 is the player's ship, so the search begins at 1. An enemy ship whose definition
        // is not among the opponent's ships gets no entry, and the map then differs from the
        // expected one by its size.
        std::map<int, std::pair<double, double>> out;
        for (std::size_t i = 1; i < battle->allShips.size(); ++i) {
            const auto& ship = battle->allShips[i];
            // Ships are matched by the definition object itself and not by their order in
            // allShips, because the key has to be the number in the opponent's list whatever order
            // the ships were made in.
            for (std::size_t n = 0; n < battle->enemy->ships.size(); ++n)
                if (ship->definition == battle->enemy->ships[n]) out[static_cast<int>(n)] = floatMiddle(*ship);
        }
        return out;
    }
    // The qualified call runs the base class's remove and bypasses an override in the panel's own
    // class. A failed ASSERT here leaves only this helper, so the calling test goes on.
    void closePanel() {
        ASSERT_TRUE(battle->finish);
        battle->finish->qor::game::Entity::remove();  // as the closed panel goes
    }
    std::shared_ptr<battle::CapitalShip> enemyShip() const { return battle->enemyShip; }
};

}  // namespace

// The rows share the height from 20 down to the player's hull (its top at 390 - 50, less the
// float's 8): 156 each, so the fixture's 60-high enemy hulls sit at 98 and 254.
TEST_F(Battles, EnemiesStartInFormationByTheirNumber) {
    using Starts = std::map<int, std::pair<double, double>>;
    // Entry n - 1 belongs to a fleet of n. The row middles are 20 + 156 / 2 = 98 and 98 + 156 =
    // 254, and the columns are 300 apart. Up to three ships, ship 0 has the upper row; from four
    // on, ship 3 takes that place and ship 0 moves to the lower row.
    const std::vector<Starts> expected = {
        {{0, {-100, 98}}},
        {{0, {-100, 98}}, {1, {-100, 254}}},
        {{0, {-100, 98}}, {1, {-100, 254}}, {2, {-400, 254}}},
        {{3, {-100, 98}}, {0, {-100, 254}}, {1, {-400, 254}}, {2, {200, 254}}},
        {{3, {-100, 98}}, {0, {-100, 254}}, {1, {-400, 254}}, {2, {200, 254}}, {4, {-400, 98}}},
    };
    for (int n = 1; n <= 5; ++n) {
        stage(n);
        EXPECT_EQ(starts(), expected[static_cast<std::size_t>(n - 1)]) << n << " ships";
        // The player's ship is in the same list as the enemies, and it comes first; starts()
        // relies on that.
        EXPECT_EQ(battle->allShips.size(), static_cast<std::size_t>(n + 1));
        EXPECT_EQ(battle->allShips[0], battle->playerShip);
        EXPECT_EQ(battle->enemyShip->definition, battle->enemy->ships[0]) << "ship 0 is the flagship";
        EXPECT_TRUE(battle->enemyShip->isTarget);
        EXPECT_EQ(battle->playerShip->enemy.lock(), battle->enemyShip);
        EXPECT_EQ(floatMiddle(*battle->playerShip), std::make_pair(200.0, 390.0));
    }
    // In this formation the lone enemy keeps its row, 98, but starts at 700 on the right instead
    // of at -100 on the left.
    stage(1, "attacking");
    EXPECT_EQ(starts(), (Starts{{0, {700, 98}}}));
    EXPECT_TRUE(battle->moveLeftButton && battle->moveRightButton);
    // A scaleX of -1 mirrors the picture, so the right button is the left one turned round.
    EXPECT_EQ(battle->moveRightButton->scaleX, -1);
    EXPECT_TRUE(battle->enemyPortrait);
}

TEST_F(Battles, TheMusicFollowsTheLevelGap) {
    // The cases sit on both sides of the limits: a gap of 16 (17 - 1) takes the top tracks, 15 and
    // 9 share a track, 8 falls to the next, and an opponent below the player (1 - 5 = -4) has one
    // of its own.
    struct Case {
        int player, opponent;
        double draw;
        const char* music;
    };
    for (const auto& c : std::vector<Case>{{1, 17, 0.2, "battledrone0000.mp3"},
                                           {1, 17, 0.7, "battledrone0004.mp3"},
                                           {1, 16, 0.2, "battledrone0001.mp3"},
                                           {1, 10, 0.2, "battledrone0001.mp3"},
                                           {1, 9, 0.2, "battledrone0002.mp3"},
                                           {5, 1, 0.9, "battledrone0003.mp3"}}) {
        // The draw is scripted because the widest gap has two tracks to pick from: there 0.2 gives
        // 0000 and 0.7 gives 0004.
        core::PlainRandom::script({c.draw});
        EXPECT_EQ(BattleScene::musicFor(c.player, c.opponent), c.music) << c.player << " vs " << c.opponent;
    }
}

// The music is asked for in the set-up, so that the first tick, which starts it, finds it
// there and reads no file.
TEST_F(Battles, TheMusicIsAskedForInTheSetUpAndStartedByTheFirstTick) {
    stage(1);
    ASSERT_FALSE(battle->musicName.empty());
    const auto asked = qor::audio::GameSound::allSoundsHash.find(qor::audio::GameSound::modifyPath(battle->musicName));
    // This has to be an ASSERT, since asked is dereferenced further down and must not be the end
    // iterator.
    ASSERT_NE(asked, qor::audio::GameSound::allSoundsHash.end());
    // The count is taken after staging and before the tick, so a sound object made by the tick
    // itself would show as a larger number.
    const auto sounds = qor::audio::GameSound::allSounds.size();
    tick();
    const auto audio = qor::audio::AudioScene::getSingleton();
    EXPECT_TRUE(audio->isMusicPlaying(battle->musicName));
    // Comparing the objects, not just the names, shows that the tick plays the very sound the
    // set-up asked for.
    EXPECT_EQ(audio->music, asked->second);
    EXPECT_EQ(qor::audio::GameSound::allSounds.size(), sounds) << "no sound made in the tick";
}

TEST_F(Battles, TheLightAndBackgroundStayWithinTheNineBackgrounds) {
    // Numbers outside 0 to 8 take the nearest end: -3 is lit like 0, and 12 like 8.
    for (const auto& [number, red] : std::vector<std::pair<int, int>>{{-3, 31}, {0, 31}, {7, 42}, {8, 42}, {12, 42}}) {
        // The number is static and is read while the battle is staged, so it must be set before
        // stage.
        BattleScene::backgroundNumber = number;
        stage(1);
        ASSERT_EQ(battle->coloring.size(), 3u);
        EXPECT_EQ(battle->coloring[0], red) << number;
    }
    // Backgrounds 7 and 8 share one light, which is why both expect 42 above; the red value alone
    // cannot tell the two apart.
    EXPECT_EQ(BattleScene::LIGHT[7], BattleScene::LIGHT[8]);
}

TEST_F(Battles, AFieldOfAllOnesStillPicksFramesInRange) {
    // Our generator can give 1. Many draws: each hull searches its picture for spark points.
    core::PlainRandom::script(std::vector<double>(1000000, 1.0));
    stage(2);
    // A draw of 1 scaled by a count lands one past the last index, so a pick without an upper
    // limit would read outside its table. The sum is 25 objects.
    EXPECT_EQ(live<objects::Asteroid>().size(), 21u + 3u + 1u) << "every place, three wrecks and a prop";
}

TEST_F(Battles, ABattleWithoutShipsClosesAtOnceAndChangesNothing) {
    // Variant 0 leaves the player without ships against an opponent with one; variant 1 gives the
    // player a hull and the opponent none. Either side being empty must close the battle.
    for (int variant = 0; variant < 2; ++variant) {
        core::TraceCapture traces;
        world->player->ships = variant == 0 ? std::vector<battle_test::Hull>{} : std::vector<battle_test::Hull>{hull()};
        battle = BattleScene::create();
        battle->enemy = opponent(variant == 0 ? 1 : 0);
        auto below = scenes::GameScene::create();
        auto machine = qor::Machine::create(960, 600);
        machine->pushScene(below);
        machine->pushScene(battle);
        // The limit of 60 ticks turns a battle that stays open into a failed check below instead
        // of an endless loop.
        for (int i = 0; i < 60 && qor::Machine::currentScene == battle; ++i) {
            machine->internalCycle();
            // The step is copied before it is called, so a step that replaces machine->cycle while
            // running does not destroy the function it is in.
            if (const auto step = machine->cycle) step();
        }
        EXPECT_NE(qor::Machine::currentScene, battle) << variant;
        EXPECT_EQ(world->player->battlesWon + world->player->battlesLost + world->player->battlesFled, 0);
        EXPECT_TRUE(traces.contains("battle without"));
        // The machine is taken down here so that the second variant starts with a new one and not
        // with the first one's scenes.
        qor::Machine::reset();
    }
}

TEST_F(Battles, TheSavedShipKeepsAtLeastTwoHundredHealthOrAllItHad) {
    // The saved value is the larger of the current health and a floor, which is the smaller of 200
    // and the total. So 150 of 2000 is saved as 200, 650 stays 650, 50 of 120 becomes 120, and a
    // total of 0 stays 0.
    for (const auto& [health, total, saved] : std::vector<std::tuple<double, double, double>>{
             {150, 2000, 200}, {650, 2000, 650}, {50, 120, 120}, {0, 0, 0}}) {
        stage(1);
        battle->playerShip->health = health;
        battle->playerShip->totalHealth = total;
        tick();
        EXPECT_EQ(world->player->ships[0]->health, saved) << health << " of " << total;
    }
}

TEST_F(Battles, WinningCountsTellsTheRecordAndFollowsWithTheLoot) {
    // The state must be set before staging; without it the battle would leave the record's outcome
    // undetermined and the check on OUTCOME_PLAYER_WON would fail.
    world->player_battle_data->state = definitions::PlayerBattleData::STATE_BATTLE_SETUP;  // met on the map
    stage(1);
    enemyShip()->destroy();
    tick();
    auto prompt = std::dynamic_pointer_cast<dialog::DialogPrompt>(battle->finish);
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(battle->stopAllDamage);
    EXPECT_TRUE(battle->createLoot);
    EXPECT_EQ(world->player->battlesWon, 1);
    EXPECT_EQ(world->player_battle_data->outcome, definitions::PlayerBattleData::OUTCOME_PLAYER_WON);
    EXPECT_TRUE(battle->playerShip->leaving);
    // The loot notice comes in a later tick, after the prompt is gone, and takes its place in
    // finish. createLoot is true until then and false afterwards, so the loot is handed out once.
    closePanel();
    tick();
    EXPECT_TRUE(std::dynamic_pointer_cast<gui::LootNotify>(battle->finish));
    EXPECT_FALSE(battle->createLoot);
}

TEST_F(Battles, YoungCratesHoldTheEndOpen) {
    stage(1);
    auto crate = battle::LootCrate::create();
    crate->position->setValues(400, 300);
    enemyShip()->destroy();
    tick();
    // The win stops the damage at once even though the closing panel is still held back, so the
    // player cannot be lost while collecting.
    EXPECT_TRUE(battle->stopAllDamage);
    EXPECT_FALSE(battle->finish) << "a crate younger than 300 ticks";
    // Setting the age directly stands for the wait; at this count the crate no longer holds the
    // end, though it still lies uncollected.
    crate->internalTicks = BattleScene::CRATE_HOLD_TICKS;
    tick();
    EXPECT_TRUE(battle->finish);
}

TEST_F(Battles, EscapesNeedFlightAndMoreThan1200Units) {
    struct Case {
        // The gap is the player's x less the enemy's. A fleeing player gets away at 1201 and a
        // fleeing enemy at -1201; exactly 1200 is not enough, and distance without flight ends
        // nothing.
        double gap;
        bool playerFleeing, enemyFleeing;
        bool closed;
        int fled;
    };
    for (const auto& c : std::vector<Case>{{1201, false, false, false, 0},
                                           {1200, true, false, false, 0},
                                           {1201, true, false, true, 1},
                                           {-1201, false, true, true, 0},
                                           {-1201, false, false, false, 0}}) {
        stage(1);
        battle->enemy->targetShipLevel = 10;
        // The cases share one world, so honor and the counter are set anew each time; otherwise an
        // earlier case's flight would show in later ones.
        world->player->honor = 100;
        world->player->battlesFled = 0;
        battle->playerShip->position->x = 0;
        // With the player at 0, the enemy goes to minus the gap: a gap of 1201 puts it at -1201,
        // to the player's left.
        enemyShip()->position->x = -c.gap;
        battle->playerShip->fleeing = c.playerFleeing;
        enemyShip()->fleeing = c.enemyFleeing;
        tick();
        EXPECT_EQ(battle->finish != nullptr, c.closed) << c.gap;
        EXPECT_EQ(world->player->battlesFled, c.fled) << c.gap;
        if (c.fled) {
            // The honor goes from 100 to 76. The price depends on the opponent's targetShipLevel,
            // hence the 10 set above.
            EXPECT_EQ(world->player->honor, 76) << "fleeing from level 10 costs 24";
            EXPECT_FALSE(battle->playerShip->leaving);
        }
        // Read this as an implication: if the battle closed, it closed without loot, whichever
        // side got away.
        EXPECT_TRUE(!c.closed || !battle->createLoot);
    }
}

TEST_F(Battles, AFlagshipThatFledAndRemovedItselfIsAnEscapeNotAWin) {
    stage(1);
    auto crate = battle::LootCrate::create();  // holds the end while the flagship gets away
    enemyShip()->fleeing = true;
    // 1700 to the player's right is well past the 1200 an escape needs, so the crate alone keeps
    // the battle from closing in this tick.
    enemyShip()->position->x = battle->playerShip->position->x + 1700;
    tick();
    // The flagship is now gone from the field just as a beaten one would be, and the battle must
    // still tell the two apart when the crate stops holding the end.
    enemyShip()->remove();
    crate->remove();
    tick();
    ASSERT_TRUE(battle->finish);
    EXPECT_EQ(world->player->battlesWon, 0);
    EXPECT_FALSE(battle->createLoot);
}

TEST_F(Battles, ALostShipGoesBeforeEverythingAndLosesASideQuest) {
    stage(1);
    auto quest = std::make_shared<definitions::quest::QuestDefinition>();
    world->player->quests = {quest};
    battle->questBattle = true;
    battle->questDefinition = quest;
    // Both sides are lost before the same tick, so the order of the checks decides: the loss is
    // counted, the win is not.
    enemyShip()->destroy();
    battle->playerShip->remove();
    tick();
    auto notice = std::dynamic_pointer_cast<gui::GameOver>(battle->finish);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->questBattle);
    EXPECT_TRUE(notice->questLost);
    EXPECT_EQ(world->player->battlesLost, 1);
    EXPECT_EQ(world->player->battlesWon, 0);
    // The quest in questDefinition is the same object the player holds, and losing its battle
    // takes it from his list.
    EXPECT_TRUE(world->player->quests.empty());
}

TEST_F(Battles, AWonQuestBattleMarksItsStageWithTheLootNotice) {
    stage(1);
    auto stageDone = std::make_shared<definitions::quest::QuestStage>();
    battle->questBattle = true;
    battle->doneQuest = stageDone;
    enemyShip()->destroy();
    tick();
    // The first tick brings only the closing prompt; the stage is marked in the tick after that
    // prompt is closed.
    EXPECT_FALSE(stageDone->done);
    closePanel();
    tick();
    EXPECT_TRUE(stageDone->done);
}

// The outcome goes back to the map's record when the map met the enemy and set the
// encounter up (a story's fight too: its ship is gone when beaten, rests when fled from or
// when it beat the player), and to no record for a fight the map did not set up.
TEST_F(Battles, TheRecordHearsTheOutcomeOfTheFightTheMapMetAStorysFightToo) {
    using Record = definitions::PlayerBattleData;
    struct Case {
        // Only metOnTheMap decides whether the record hears anything. storyFight is varied to show
        // that it makes no difference.
        bool metOnTheMap, storyFight, lost;
        int outcome;
    };
    for (const auto& c : std::vector<Case>{{true, false, false, Record::OUTCOME_PLAYER_WON},
                                           {true, true, false, Record::OUTCOME_PLAYER_WON},
                                           {true, true, true, Record::OUTCOME_PLAYER_DESTROYED},
                                           {false, true, false, Record::OUTCOME_UNDETERMINED},
                                           {false, false, false, Record::OUTCOME_UNDETERMINED}}) {
        // Each case gets a new record, or the outcome written by the case before would still be
        // there when none is expected.
        world->player_battle_data = Record::create();
        if (c.metOnTheMap) world->player_battle_data->state = Record::STATE_BATTLE_SETUP;
        stage(1);
        battle->questBattle = c.storyFight;
        if (c.lost) battle->playerShip->remove();
        else enemyShip()->destroy();
        tick();
        EXPECT_EQ(world->player_battle_data->outcome, c.outcome)
            << "met on the map " << c.metOnTheMap << ", a story's fight " << c.storyFight << ", lost " << c.lost;
    }
}

TEST_F(Battles, AnotherPanelPausesTheFightButTheClosingPromptDoesNot) {
    stage(1);
    tick(6);
    battle->guiLayerPush();
    tick();
    // A pushed layer pauses the battle while finish is empty. Once finish is set, the same push
    // leaves it running.
    EXPECT_TRUE(battle->softPaused);
    battle->guiLayerPop();
    enemyShip()->destroy();
    tick(6);
    ASSERT_TRUE(battle->finish);
    battle->guiLayerPush();
    tick();
    EXPECT_FALSE(battle->softPaused);
}

// The cloud keeps its pace, 12 pixels a second, but moves two whole pixels at a time: half as
// many frames have it redrawn.
TEST_F(Battles, TheCloudDriftsAtItsPaceInStepsOfTwoPixels) {
    stage(1);
    ASSERT_EQ(battle->foregrounds.size(), 2u);
    const double start = battle->foregrounds[0]->getX();
    double last = start;
    int steps = 0;
    for (int tick = 0; tick < 500; ++tick) {
        // The drift is called directly, so the distance below comes from exactly 500 calls: 500 *
        // 0.12 = 60 pixels, in 30 steps of 2, one about every 17 ticks.
        battle->driftForeground();
        const double x = battle->foregrounds[0]->getX();
        ASSERT_TRUE(x == last || x == last - 2) << "tick " << tick << ": from " << last << " to " << x;
        steps += x != last;
        last = x;
    }
    EXPECT_EQ(start - last, 60) << "500 ticks of 0.12 pixels";
    EXPECT_EQ(steps, 30);
    // Both strips must move in the same call; if one lagged, a gap or an overlap would show
    // between them.
    EXPECT_DOUBLE_EQ(battle->foregrounds[1]->getX() - last, qor::Config::gameWindowWidth) << "the strips keep their gap";
}

TEST_F(Battles, ThePlayFieldEndsAboveTheDisplay) {
    stage(1);
    // The two rows lie on either side of the border: 517 is the last in the field and 518 the
    // first outside it.
    for (const auto& [y, inField] : std::vector<std::pair<int, bool>>{{517, true}, {518, false}}) {
        qor::InputManager::mouse->handleMouseMove(480, y);
        qor::InputManager::mouse->cycle();
        EXPECT_EQ(battle->mouseInPlayField(), inField) << y;
    }
}

TEST_F(Battles, TheDemonstrationStagesGeneratedShipsAndDoesNothingPerTick) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    // The fixture's world is dropped so that getSingleton makes a new one, now that the data
    // directory is set.
    base::WorldData::_singleton = nullptr;
    world = base::WorldData::getSingleton();
    battle = BattleScene::create();
    // The flag must be set before the battle is initialised, because it decides what is staged:
    // generated ships, and no buttons, display, portrait or music.
    battle->mainMenu = true;
    enter();
    battle->initialise();
    EXPECT_EQ(battle->allShips.size(), 6u);
    EXPECT_FALSE(battle->moveLeftButton);
    EXPECT_FALSE(battle->playerUserInterface);
    EXPECT_FALSE(battle->enemyPortrait);
    EXPECT_TRUE(battle->musicName.empty());
    EXPECT_TRUE(battle->playerShip->invincible);
    // Index 0 is the player's ship, so index 2 is the second enemy.
    EXPECT_EQ(battle->enemyShip, battle->allShips[2]) << "the second enemy made";
    const double x = battle->playerShip->position->x;
    battle->_update();
    EXPECT_EQ(battle->playerShip->position->x, x);
    // The checks above are EXPECTs, so this line is reached even when one of them fails, and the
    // data directory does not carry over to the next test.
    platform::Files::reset();
}

TEST_F(Battles, ThePlayersBaysAnswerToTheirIconsAndEmptySlotsHoldTheirPlace) {
    auto own = hull();
    own->slots = 2;
    auto laser = definitions::item::SpecialWeaponLaserBay::create();
    own->specialWeapons = {laser, nullptr};
    own->bridge = {nullptr};
    own->weapons = {nullptr};
    world->player->ships = {own};
    battle = BattleScene::create();
    battle->enemy = opponent(1);
    battle->enemy->ships[0]->specialWeapons = {definitions::item::SpecialWeaponLaserBay::create()};
    battle->enemy->ships[0]->slots = 1;
    // Initialising by hand instead of through stage lets the test fit both ships first; the parts
    // are built from the definitions during the set-up.
    enter();
    battle->initialise();

    const auto& player = battle->playerShip;
    ASSERT_EQ(player->specialWeapons.size(), 2u);
    ASSERT_TRUE(player->specialWeapons[0]->extraButton);
    // The comparison is by object: the enemy carries a laser bay of its own, so an equal kind of
    // item would prove nothing.
    EXPECT_EQ(std::static_pointer_cast<gui::LargeIcon>(player->specialWeapons[0]->extraButton)->definition, laser) << "the icon of that very item";
    // An empty bay still gets a part, which keeps list positions equal to slot numbers; empty gun
    // slots are left out instead.
    EXPECT_TRUE(std::dynamic_pointer_cast<battle::parts::EmptyBay>(player->specialWeapons[1]));
    ASSERT_FALSE(player->bridgeItems.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<battle::parts::EmptyBridge>(player->bridgeItems[0]));
    EXPECT_TRUE(player->weapons.empty()) << "an empty gun slot gets no part";
    ASSERT_EQ(enemyShip()->specialWeapons.size(), 1u);
    EXPECT_FALSE(enemyShip()->specialWeapons[0]->extraButton) << "enemy bays have no icon";
}

// A victory counts on the current stage of every quest held, not only the running one.
TEST_F(Battles, AVictoryCountsForEveryHeldQuestsStage) {
    stage(1);
    auto pirates = std::make_shared<definitions::factions::FactionDefinition>();
    pirates->number = 1;
    battle->enemy->faction = pirates;
    const int enemyFaction = pirates->number;
    // The stage is returned beside its quest, and both share it, so the test can watch the very
    // object the battle changes.
    const auto hunt = [](int faction, int amount) {
        auto kill = std::make_shared<definitions::quest::QuestStageFactionKill>();
        kill->faction = faction;
        kill->amount = amount;
        auto quest = std::make_shared<definitions::quest::QuestDefinition>();
        quest->stages = {kill};
        return std::pair{quest, kill};
    };
    const auto [paused, pausedKill] = hunt(enemyFaction, 1);
    const auto [running, runningKill] = hunt(enemyFaction, 3);
    const auto [other, otherKill] = hunt(enemyFaction + 1, 1);
    // The quest for another faction stands between the two that match, so a loop that stopped at
    // the first match or the first mismatch would miss the last one.
    world->player->quests = {paused, other, running};
    world->player_battle_data->state = definitions::PlayerBattleData::STATE_IN_BATTLE;
    enemyShip()->destroy();
    tick();
    // An amount of 1 is used up by this victory and completes the stage, while 3 only drops to 2.
    EXPECT_TRUE(pausedKill->done);
    EXPECT_EQ(runningKill->amount, 2);
    EXPECT_EQ(otherKill->amount, 1) << "another faction's captains";
}
