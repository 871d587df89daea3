// The negotiation before a battle: what each situation offers, what bribes and pleas cost,
// and where every answer leads (a battle, or a pacified captain).

#include <gtest/gtest.h>

#include <memory>

#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogPromptCharacterTalk.h"
#include "dialog/DialogPromptOption.h"
#include "dialog/DialogPromptStage.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayChance.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "src/support/PromptWorld.h"
#include "support/DataFolder.h"
#include "support/Draws.h"

using dialog::DialogClassBattle;
using definitions::character::CharacterDefinition;

namespace {

// Ticks run after a prompt is made, before a test looks at its first stage.
constexpr int SETTLE = 40;
constexpr int LATER = 110;  // a later stage's answers wait for the old ones to fade out

// Builds the few fields the negotiation tests need. The level drives the amounts and the faction
// number decides which answers are offered. opened() passes no short name, so its captains are
// "pirates" whatever their number.
std::shared_ptr<CharacterDefinition> captain(int level, int factionNumber = 1, const char* shortName = "pirates") {
    auto c = std::make_shared<CharacterDefinition>();
    c->targetShipLevel = level;
    c->faction = std::make_shared<definitions::factions::FactionDefinition>();
    c->faction->number = factionNumber;
    c->faction->shortName = shortName;
    return c;
}

// Drives a prompt as a player would: opened() sets up the encounter, answer() clicks a choice, and
// rollThrough() plays out a roll if that choice has one. The tests then read the player, the
// captain and the battle data.
class Negotiation : public ::testing::Test {
protected:
    support::DataFolder data;
    support::PromptWorld world;
    // Bound through world, so it has to stay declared after it: members are initialised in the
    // order of declaration.
    definitions::character::PlayerDefinition& player = *world.world->player;

    void SetUp() override {
        // The sections hold just a "default" entry for what captains say, so the pirates' lookups
        // fall back to it and the expected texts stay short. $X and <HONOR> are placeholders that
        // the prompt fills with amounts.
        data.write("quotes.dat",
                   "[bribing]\ndefault=Pay $X and go.\n[extortfailed]\ndefault=Nobody robs us.\n"
                   "[bribesuccessful]\ndefault=Deal.\n[bribeunsuccessful]\ndefault=Not enough.\n"
                   "[begsuccessful]\ndefault=Fine, go.\n[begunsuccessful]\ndefault=No mercy.\n"
                   "[demandmoneysuccessful]\ndefault=Take it.\n[demandmoneyunsuccessful]\ndefault=Never.\n"
                   "[honor]\nbeg=Lost <HONOR>.\n");
        world.world->player_battle_data = definitions::PlayerBattleData::create();
    }

    // Captain, context and default text are set after create() but before the first tick, because
    // the opening stage is chosen from them.
    std::shared_ptr<DialogClassBattle> opened(const std::string& context, int level = 7, int faction = 1) {
        auto prompt = DialogClassBattle::create();
        prompt->character = captain(level, faction);
        prompt->context = context;
        prompt->defaultText = "Stop your engines.";
        world.tick(SETTLE);
        return prompt;
    }
    // Gives the visible labels, or an empty list when there is no current stage. An answer is
    // written as "label/key": "Pay off Traders for $0/Pay Compensation" is listed here by the
    // first half, while answer() looks it up by the second.
    static std::vector<std::string> labels(const DialogClassBattle& prompt) {
        std::vector<std::string> out;
        if (prompt.current)
            for (const auto& o : prompt.current->options) out.push_back(o->name);
        return out;
    }
    // Waits out the fade before it looks for the answer, then clicks and ticks once so that the
    // click is handled. The ASSERT leaves just this helper when the answer is missing; the calling
    // test runs on.
    void answer(DialogClassBattle& prompt, const std::string& name) {
        world.tick(LATER);
        const auto shown = prompt.getOptionDisplay(name);
        ASSERT_TRUE(shown) << name;
        world.click(*shown);
        world.tick();
    }
    // Clicks through a roll that is on screen until its answer counts.
    void rollThrough(DialogClassBattle& prompt) {
        // A roll has to be running already, so call this straight after the tick that handled the
        // click. The 60 ticks let it play out before the two clicks, each with a tick of its own.
        ASSERT_TRUE(prompt.hitQueue);
        world.tick(60);
        for (int k = 0; k < 2; ++k) {
            qor::InputManager::mouse->handleMouseClick(0, 0);
            world.tick();
        }
        world.tick();
    }
};

}  // namespace

TEST_F(Negotiation, AmountsFollowTheCaptainsLevel) {
    // The full bribe comes to 125 per level and the half rounds down: level 7 gives 875 and 437,
    // level 1 gives 125 and 62. The second plea costs twice the rounded first one, 34 and 68, or 4
    // and 8. The third is 200 at each level tried, even 0.
    struct Case {
        int level, full, half, beg1, beg2;
    } cases[] = {{7, 875, 437, 34, 68}, {0, 0, 0, 0, 0}, {1, 125, 62, 4, 8}};
    for (const auto& c : cases) {
        const auto prompt = DialogClassBattle::create();
        prompt->character = captain(c.level);
        EXPECT_EQ(prompt->fullBribeAmount(), c.full) << c.level;
        EXPECT_EQ(prompt->bribeContractAmount(), c.full) << c.level;
        EXPECT_EQ(prompt->halfBribeAmount(), c.half) << c.level;
        EXPECT_EQ(prompt->beg1Respect(), c.beg1) << c.level;
        EXPECT_EQ(prompt->beg2Respect(), c.beg2) << c.level;
        EXPECT_EQ(prompt->beg3Respect(), 200);
        prompt->remove();
        prompt->remove();
    }
}

TEST_F(Negotiation, EachSituationOffersItsOwnAnswers) {
    player.bountyHunterFreePasses = 1;
    core::PlainRandom::script({0.0});
    // The faction number changes the offer as much as the context does. The rows with faction 0
    // have no "Threaten", and an attack on faction 0 leaves just "Fight", while faction 5 can also
    // be threatened or backed away from. Where "Stop your engines." is expected, the prompt speaks
    // the default text it was given; the other contexts bring their own.
    struct Case {
        const char* context;
        int faction;
        std::vector<std::string> offered;
        const char* text;
    } cases[] = {
        {"caughtdocking", 1, {"Pay off Traders for $0", "Fight", "Bribe", "Threaten"}, "Ah ha! Found you!"},
        {"bountyhunted", 6, {"Use Bounty Hunter Free Pass", "Pay off Traders for $0", "Fight", "Bribe Bounty Hunter",
                             "Threaten"}, "Ah ha! Found you!"},
        {"smugglerhunted", 1, {"Fight", "Bribe", "Threaten"}, "Your kind isnt wanted around here"},
        {"attacking", 0, {"Fight"}, "Stop your engines."},
        {"attacking", 5, {"Oops, my bad", "Fight", "Threaten"}, "Stop your engines."},
        {"beingattacked", 1, {"Fight", "Beg For Mercy", "Bribe", "Threaten"}, "Stop your engines."},
        {"occupation", 0, {"Fight", "Beg For Mercy", "Bribe"}, "Stop your engines."},
        {"blockade", 0, {"Fight", "Beg For Mercy", "Bribe"}, "Stop your engines."},
        // A failed extortion is an attack of its own: it used to show nothing and lock the input.
        {"extortfailed", 1, {"Fight", "Beg For Mercy", "Bribe", "Threaten"}, "Nobody robs us."},
    };
    for (const auto& c : cases) {
        // Scripted anew for each case, so that a case does not depend on how many draws the one
        // before used up.
        core::PlainRandom::script({0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
        const auto prompt = opened(c.context, 7, c.faction);
        EXPECT_EQ(labels(*prompt), c.offered) << c.context;
        ASSERT_TRUE(prompt->current) << c.context;
        EXPECT_EQ(prompt->current->talk.at(0)->text, c.text) << c.context;
        prompt->remove();
        prompt->remove();
    }
}

TEST_F(Negotiation, CompensationGrowsWithTheWantedLevelAndNeedsTheMoney) {
    player.modifyWantedLevel(1000);
    // Read back instead of assuming 1000, so the limits below hold for whatever level the player
    // really ends up with.
    const int wanted = player.getWantedLevel();
    ASSERT_GT(wanted, 0);
    player.money = 0;
    auto prompt = opened("caughtdocking");
    // The price lies between a tenth and four tenths of the wanted level, in whole numbers: a
    // level of 1000 would give 100 to 400.
    EXPECT_GE(prompt->compensation, wanted * 100 / 1000);
    EXPECT_LE(prompt->compensation, wanted * 400 / 1000);
    EXPECT_FALSE(prompt->findOptionDisplay("Pay Compensation")->enabled()) << "cannot pay";
    // Draws of 0.0 and 1.0 pin the two ends of the range. The string rolls its price when it is
    // built, so the draw is scripted before each call.
    for (const auto& [draw, price] : {std::pair{0.0, wanted * 100 / 1000}, std::pair{1.0, wanted * 400 / 1000}}) {
        core::PlainRandom::script({draw});
        EXPECT_EQ(prompt->buildCompensationString(), "Pay off Traders for $" + std::to_string(price) + "/Pay Compensation");
    }
    prompt->remove();
    prompt->remove();

    player.money = 100000;
    prompt = opened("caughtdocking");
    // This price was drawn when the stage was built and is not scripted, so it is kept here to
    // compare with the money afterwards.
    const int price = prompt->compensation;
    answer(*prompt, "Pay Compensation");
    EXPECT_EQ(player.money, 100000 - price);
    // Paying does three things besides taking the money: it clears the wanted level, pacifies the
    // captain and closes the prompt.
    EXPECT_EQ(player.getWantedLevel(), 0);
    EXPECT_TRUE(prompt->character->pacified);
    EXPECT_TRUE(prompt->removing);
}

TEST_F(Negotiation, ASmallBribeIsPaidBeforeTheRollAndAWonRollEndsPacified) {
    player.money = 1000;
    auto prompt = opened("beingattacked");
    answer(*prompt, "bribe");
    // The captain names the full amount, 7 * 125 = 875, even though the next answers include an
    // offer of half.
    EXPECT_EQ(prompt->current->talk.at(0)->text, "Pay $875 and go.");
    EXPECT_EQ(labels(*prompt), (std::vector<std::string>{"Offer Large Bribe", "Offer Small Bribe", "Fight"}));
    EXPECT_EQ(prompt->current->options[1]->priceDisplay, "-$437");
    world.tick(LATER);
    const auto small = prompt->getOptionDisplay("bribe2");
    ASSERT_TRUE(small->opt->randomChoice);
    small->opt->success = true;  // the roll is fixed when the answer is made: steer it
    world.click(*small);
    world.tick();
    rollThrough(*prompt);
    // The small bribe takes 437 and leaves 563, and it is taken once although the roll needs
    // several clicks and ticks.
    EXPECT_EQ(player.money, 1000 - 437);
    // A won roll does not close the prompt by itself: it leads to a stage with one answer, and the
    // captain's state is checked after that has been clicked.
    EXPECT_EQ(labels(*prompt), (std::vector<std::string>{"End"}));
    answer(*prompt, "End");
    EXPECT_TRUE(prompt->character->pacified);
    EXPECT_TRUE(prompt->removing);
}

TEST_F(Negotiation, UnaffordableBribesAndPleasAreDisabledAndALostPleaStillCostsHonour) {
    // Both numbers sit between two prices: 500 covers the small bribe of 437 but not 875, and 40
    // honour covers the first plea of 34 but not the second of 68.
    player.money = 500;
    player.honor = 40;
    auto prompt = opened("beingattacked");
    answer(*prompt, "bribe");
    EXPECT_FALSE(prompt->getOptionDisplay("bribe1")->enabled());
    EXPECT_TRUE(prompt->getOptionDisplay("bribe2")->enabled());
    prompt->remove();
    prompt->remove();

    prompt = opened("beingattacked");
    answer(*prompt, "beg");
    EXPECT_TRUE(prompt->getOptionDisplay("beg1")->enabled()) << "34 of 40";
    EXPECT_FALSE(prompt->getOptionDisplay("beg2")->enabled()) << "68 of 40";
    world.tick(LATER);
    const auto plea = prompt->getOptionDisplay("beg1");
    // Steered to fail before the click, for the roll reads the outcome stored in the option.
    plea->opt->success = false;
    world.click(*plea);
    world.tick();
    rollThrough(*prompt);
    // The plea takes its 34 even though it was refused, which leaves 6.
    EXPECT_DOUBLE_EQ(player.honor, 40 - 34);
    EXPECT_EQ(labels(*prompt), (std::vector<std::string>{"Fight"}));
    // The refusal comes from "begunsuccessful", and the "beg" entry of "honor" is added after it
    // with the cost put in for <HONOR>.
    EXPECT_EQ(prompt->current->talk.at(0)->text, "No mercy.<n><n>HLSLost 34.");
}

TEST_F(Negotiation, AThreatAgainstAConfederateAttackerIsOnlyTheDemandAndPaysNothing) {
    player.money = 10;
    auto prompt = opened("attacking", 7, 5);
    answer(*prompt, "threaten");
    // Faction 5 under "attacking" gets the demand alone, with no other threat and no way back to
    // fighting.
    EXPECT_EQ(labels(*prompt), (std::vector<std::string>{"Give me what I want and nobody gets hurt."}));
    EXPECT_EQ(prompt->current->options[0]->priceDisplay, "+$1000");
    prompt->remove();
    prompt->remove();

    prompt = opened("beingattacked");
    answer(*prompt, "threaten");
    world.tick(LATER);
    const auto demand = prompt->getOptionDisplay("threaten1");
    demand->opt->success = true;
    world.click(*demand);
    world.tick();
    rollThrough(*prompt);
    EXPECT_EQ(prompt->current->talk.at(0)->text, "Take it.");
    answer(*prompt, "OK");
    // A won demand leaves the money at 10; what it brings is a pacified captain.
    EXPECT_EQ(player.money, 10);
    EXPECT_TRUE(prompt->character->pacified);
}

TEST_F(Negotiation, BackingOffForgetsTheEncounterInsteadOfAvertingIt) {
    // This local hides the fixture's data folder of the same name for the rest of the test.
    auto& data = *world.world->player_battle_data;
    // Put into setup first, so that the later check sees a real change of state.
    data.state = definitions::PlayerBattleData::STATE_BATTLE_SETUP;
    auto prompt = opened("attacking", 7, 1);
    answer(*prompt, "mistake");
    // Backing off sets a count of 500 ticks and leaves the lasting flag alone, unlike a paid bribe
    // or a used pass, which set pacified.
    EXPECT_EQ(prompt->character->pacifiedTicks, 500);
    EXPECT_FALSE(prompt->character->pacified);
    EXPECT_EQ(data.state, definitions::PlayerBattleData::STATE_NO_BATTLE) << "the next battle must not book on it";
    EXPECT_EQ(data.outcome, definitions::PlayerBattleData::OUTCOME_UNDETERMINED);
    EXPECT_TRUE(prompt->removing);
}

TEST_F(Negotiation, AFreePassIsUsedUp) {
    // Two passes, so that the test can tell one being used from all of them being cleared.
    player.bountyHunterFreePasses = 2;
    auto& data = *world.world->player_battle_data;
    data.state = definitions::PlayerBattleData::STATE_BATTLE_SETUP;
    auto prompt = opened("bountyhunted", 7, 6);
    answer(*prompt, "Free Pass");
    EXPECT_EQ(player.bountyHunterFreePasses, 1);
    EXPECT_TRUE(prompt->character->pacified);
    // Unlike backing off, a pass closes the encounter as a finished battle that the player
    // survived, where backing off returns to no battle and no outcome.
    EXPECT_EQ(data.state, definitions::PlayerBattleData::STATE_BATTLE_DONE);
    EXPECT_EQ(data.outcome, definitions::PlayerBattleData::OUTCOME_PLAYER_SURVIVED);
}
