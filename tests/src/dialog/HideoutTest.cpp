// Landing on a rock: the asteroid prompt's answers and its mining countdown, hiding out while
// the wanted level falls (with its visitors, drawn by a scripted roll), and the notice that a
// sabotage has ended.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/event/SabotageDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageMine.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "dialog/DialogClassAsteroidLand.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogClassHidingOut.h"
#include "dialog/DialogPromptCharacterTalk.h"
#include "dialog/DialogPromptClearWantedLevel.h"
#include "dialog/DialogPromptOption.h"
#include "dialog/DialogPromptSabotageEnd.h"
#include "dialog/DialogPromptStage.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "screens/Bar.h"
#include "platform/Files.h"
#include "qor/font/BitmapFont.h"
#include "scenes/DockedScene.h"
#include "src/support/PromptWorld.h"
#include "support/Draws.h"

using dialog::DialogClassAsteroidLand;
using dialog::DialogClassHidingOut;

namespace {

constexpr int HIDEOUT_SETTLE = 40;

// The order of the members matters, as they are initialised from top to bottom: the world is built
// around the docked scene, and the player is a reference into that world.
class Rocks : public ::testing::Test {
protected:
    std::shared_ptr<scenes::DockedScene> docked = scenes::DockedScene::create();
    support::PromptWorld world{docked};
    definitions::character::PlayerDefinition& player = *world.world->player;

    // The game's font and texts, so that labels are written and can be read back.
    void SetUp() override {
        // The folder is set before the font is initialised, so that the font comes from the game's
        // own data.
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        qor::font::BitmapFont::init();
    }
    // The data folder is a global setting and would otherwise carry over into the tests that
    // follow.
    void TearDown() override { platform::Files::reset(); }

    static std::vector<std::string> labels(const dialog::DialogPrompt& prompt) {
        std::vector<std::string> out;
        for (const auto& o : prompt.current->options) out.push_back(o->name);
        return out;
    }
    // Reads back the string kept in the text entity's "oldText" variable. A label that has not
    // been written yet gives an empty string.
    static std::string shown(const qor::game::Entity& e) {
        return e.vars->exists("oldText") ? e.vars->get("oldText").toString() : std::string();
    }
    void leaveGently(dialog::DialogPrompt& prompt) {
        prompt.remove();
        prompt.remove();
    }
};

}  // namespace

TEST_F(Rocks, HidingIsOfferedOnlyToTheWantedAndAMiningRunCountsDown) {
    auto prompt = DialogClassAsteroidLand::create();
    // The answers are put together in the first tick, so the player's state has to be set before
    // it. That is why the wanted case below creates a new prompt.
    world.tick();
    EXPECT_EQ(labels(*prompt), (std::vector<std::string>{"Scan", "Mine", "Leave"}));
    leaveGently(*prompt);

    player.modifyWantedLevel(100);
    const auto here = static_cast<std::size_t>(player.currentPlanet);
    player.startMining(0, player.currentPlanet);
    // Progress is kept per system and planet. The value is set by hand to stand partway through a
    // run without ticking through it.
    player.miningProgress[0][here] = 500;
    prompt = DialogClassAsteroidLand::create();
    world.tick(HIDEOUT_SETTLE);
    EXPECT_EQ(labels(*prompt), (std::vector<std::string>{"Scan", "Mine", "Hide", "Leave"}));
    ASSERT_TRUE(prompt->miningButton);
    EXPECT_EQ(shown(*prompt->miningButton->text), "Mining ETA 00:25:00");
    EXPECT_FALSE(prompt->miningButton->enabled());
    // Past the end of the run. The open prompt must notice this by itself: the next tick turns the
    // countdown into a button that can be clicked.
    player.miningProgress[0][here] = 3000;
    world.tick();
    EXPECT_EQ(shown(*prompt->miningButton->text), "View Mining Results");
    EXPECT_TRUE(prompt->miningButton->enabled());
    EXPECT_EQ(DialogClassAsteroidLand::etaText(1), "Mining ETA 00:00:01");
}

TEST_F(Rocks, MiningWhereAQuestSendsThePodsStartsNoRunOfThePlayers) {
    auto quest = std::make_shared<definitions::quest::QuestDefinition>();
    auto mine = std::make_shared<definitions::quest::QuestStageMine>();
    mine->planet = 4;
    // The quest has a single stage, which asks for mining on planet 4.
    quest->stages = {mine};
    player.quests = {quest};
    const auto prompt = DialogClassAsteroidLand::create();
    world.tick();
    // The quest's planet comes first, so that a run started on the other rock cannot already be in
    // the state when it is checked.
    for (const int here : {4, 5}) {
        // Moves the docked scene to another rock, which is what doMine() compares with the quest's
        // planet. On 4 the pods work for the quest and the player's own mining state stays at 0;
        // on 5 a run of the player's starts.
        docked->worldNumber = here;
        prompt->doMine();
        EXPECT_EQ(player.getMiningState(0, player.currentPlanet) != 0, here != 4) << here;
    }
}

TEST_F(Rocks, TheWantedLevelFallsTenATickAndTheHideOutEndsWithIt) {
    // With 25 to lose, ten a tick gives 10 / 25 = 0.4 and 20 / 25 = 0.8. The third tick has only 5
    // left and must stop at 1. A level of 0 shows a full bar after one tick, without dividing by
    // zero.
    struct Case {
        int wanted;
        std::vector<double> bar;
    } cases[] = {{25, {0.4, 0.8, 1}}, {0, {1}}};
    for (const auto& c : cases) {
        player.modifyWantedLevel(c.wanted);
        // The case before has set this to 1, so it has to be cleared for the check below to mean
        // anything.
        docked->flyingOff = 0;
        // Taken before the hide-out exists, so the later check covers the ticks of the whole stay,
        // three for a level of 25, plus the jump.
        const int clock = world.world->ticks;
        const auto hideout = DialogClassHidingOut::create();
        for (const double progress : c.bar) {
            // Checked before each tick, so the hide-out may not close ahead of the last step.
            EXPECT_FALSE(hideout->removing) << c.wanted;
            world.tick();
            EXPECT_DOUBLE_EQ(hideout->hidingOutProgress->progress, progress) << c.wanted;
        }
        EXPECT_EQ(player.getWantedLevel(), 0);
        EXPECT_TRUE(hideout->removing) << "gone with the wanted level";
        EXPECT_EQ(docked->flyingOff, 1);
        // The port counts its own ticks, and the clock jumps on leaving.
        EXPECT_EQ(world.world->ticks, clock + static_cast<int>(c.bar.size()) + DialogClassHidingOut::CLOCK_JUMP);
        hideout->remove();
    }
}

TEST_F(Rocks, VisitorsComeOnceEachKindAndAPaidFixerEndsTheHideOut) {
    // At ten a tick, 500 lasts for 50 ticks, enough for the visits before the fixer. The money
    // covers even the dearest fixer, 500 * 349 = 174,500.
    player.modifyWantedLevel(500);
    player.money = 1000000;
    const auto hideout = DialogClassHidingOut::create();
    world.tick();
    hideout->def = std::make_shared<definitions::world::SolarSystemDefinition>();
    core::TraceCapture traces;  // the captains' table is not loaded: any captain serves
    // The timer has run out and the odds come up this tick: a visitor of the drawn kind.
    const auto visit = [&](int kind) {
        hideout->hideoutEventTimer = 0;
        // The order of the values must match the order in which the update draws them. The last
        // one picks the visitor: drawForIndex() turns the kind into the draw for that index among
        // EVENT_KINDS.
        core::PlainRandom::script({0.05, 0.5, support::drawForIndex(kind, DialogClassHidingOut::EVENT_KINDS)});
        world.tick();
    };
    const auto sendAway = [&](dialog::DialogPrompt& visitor) {
        leaveGently(visitor);
        // The hide-out finds out in its own update that the visitor has gone. Only then does it
        // clear subPrompt and show itself again.
        world.tick();
        EXPECT_FALSE(hideout->subPrompt);
        EXPECT_FALSE(hideout->isHidden()) << "in front again";
    };

    using dialog::DialogClassBattle;
    visit(DialogClassHidingOut::AMBUSH);
    const auto pirate = std::dynamic_pointer_cast<DialogClassBattle>(hideout->subPrompt);
    ASSERT_TRUE(pirate);
    EXPECT_TRUE(hideout->isHidden());
    EXPECT_EQ(pirate->context, "beingattacked");
    EXPECT_FALSE(pirate->defaultText.empty()) << "the pirates' line";
    EXPECT_FALSE(pirate->popPreviousScene) << "the battle returns to the rock";
    sendAway(*pirate);
    // The same draw as before, but this kind has already been raised, so no visitor comes.
    visit(DialogClassHidingOut::AMBUSH);
    EXPECT_FALSE(hideout->subPrompt) << "the pirates came already";

    visit(DialogClassHidingOut::BOUNTY_HUNTER);
    const auto hunter = std::dynamic_pointer_cast<DialogClassBattle>(hideout->subPrompt);
    ASSERT_TRUE(hunter);
    EXPECT_EQ(hunter->context, "bountyhunted");
    sendAway(*hunter);
    // The kinds are kept in the order they came, and the second ambush drawn has left no entry.
    EXPECT_EQ(hideout->eventsRaised,
              (std::vector<int>{DialogClassHidingOut::AMBUSH, DialogClassHidingOut::BOUNTY_HUNTER}));

    using dialog::DialogPromptClearWantedLevel;
    visit(DialogClassHidingOut::CLEAR_WANTED);
    // Read only now, because the level falls on each tick that the hide-out is in front. The
    // visitor has stopped the fall, so the value holds for the checks below.
    const int wanted = player.getWantedLevel();
    const auto fixer = std::dynamic_pointer_cast<DialogPromptClearWantedLevel>(hideout->subPrompt);
    ASSERT_TRUE(fixer);
    // The price lies between 100 and 349 for each point of the wanted level. At a level of 400
    // that is 40,000 to 139,600.
    EXPECT_GE(fixer->price, wanted * 100);
    EXPECT_LE(fixer->price, wanted * 349);
    world.tick(HIDEOUT_SETTLE);
    EXPECT_EQ(player.getWantedLevel(), wanted) << "nothing falls while a visitor is in front";
    world.click(*fixer->getOptionDisplay("pay"));
    world.tick();
    EXPECT_EQ(player.money, 1000000 - fixer->price);
    EXPECT_EQ(player.getWantedLevel(), 0);
    // The hide-out has to come back in front before it can see that the level is 0. The loop stops
    // as soon as it closes, and the limit turns a hide-out that never ends into a failed check
    // instead of a hang.
    for (int k = 0; k < 100 && !hideout->removing; ++k) world.tick();
    EXPECT_TRUE(hideout->removing) << "back in front and clean: the hide-out ends";
}

TEST_F(Rocks, ASabotageEndsWithAReasonOrTheStowaway) {
    for (const bool reasons : {true, false}) {
        using definitions::event::SabotageDefinition;
        // The lists are static and shared between tests, so they are dropped first. In the first
        // round the notice then has to read them anew from the game's data.
        SabotageDefinition::reset();
        if (!reasons) {  // read already, and none found
            SabotageDefinition::_events = std::make_shared<SabotageDefinition::List>();
            SabotageDefinition::_reasons = std::make_shared<std::vector<std::string>>();
        }
        const auto notice = dialog::DialogPromptSabotageEnd::create();
        world.tick(HIDEOUT_SETTLE);
        const std::string said = notice->current->talk.at(0)->text;
        if (reasons) {
            // The reason is drawn at random, so the test asks only that the text is one of those
            // read.
            const auto& read = *SabotageDefinition::_reasons;
            EXPECT_NE(std::find(read.begin(), read.end(), said), read.end()) << said;
        } else {
            EXPECT_EQ(said, SabotageDefinition::STOWAWAY_REASON);
        }
        EXPECT_EQ(labels(*notice), (std::vector<std::string>{"ok"}));
        world.click(*notice->getOptionDisplay("ok"));
        // One tick to record the hit and one to start closing.
        world.tick(2);
        EXPECT_TRUE(notice->removing);
    }
}
