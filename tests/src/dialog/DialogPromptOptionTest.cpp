// Answers of a prompt: which names are gambles, what chance their roll must beat, and how a
// threat weighs the two fleets.

#include <gtest/gtest.h>

#include <memory>

#include "core/PlainRandom.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "dialog/DialogPromptFactor.h"
#include "dialog/DialogPromptOption.h"
#include "src/support/PromptWorld.h"
#include "support/Draws.h"

using dialog::DialogPromptOption;
using definitions::ship::ShipDefinition;

namespace {

// Builds a ship from the three values that its strength depends on: piloting level times health
// over total health.
std::shared_ptr<ShipDefinition> ship(int piloting, double health, double totalHealth) {
    auto s = std::make_shared<ShipDefinition>();
    s->pilotingLevel = piloting;
    s->health = health;
    s->totalHealth = totalHealth;
    return s;
}

// Each test gets a fresh world and an enemy without ships. A test fills both fleets before it
// calls option(), because setup() weighs them at that moment.
class Options : public ::testing::Test {
protected:
    std::shared_ptr<base::WorldData> world = support::loadedWorld();
    std::shared_ptr<definitions::character::CharacterDefinition> enemy =
        std::make_shared<definitions::character::CharacterDefinition>();

    // The answer set up with the roll steered to the given value.
    std::shared_ptr<DialogPromptOption> option(const std::string& label, const std::string& name, int roll) {
        auto o = std::make_shared<DialogPromptOption>();
        o->name = label;
        o->nameOverride = name;
        o->character = enemy;
        // drawForIndex() gives the draw that lands on the wanted index out of 101, so a roll runs
        // from 0 to 100. It is scripted right before setup(), which takes it.
        core::PlainRandom::script({support::drawForIndex(roll, 101)});
        o->setup();
        // Holds for plain answers too: setup() rolls even where no gamble follows, so a wrong
        // script shows up here and not as a puzzling success value.
        EXPECT_EQ(o->roll, roll);
        return o;
    }
};

}  // namespace

TEST_F(Options, GamblesAreKnownByNameAndWinOnlyAboveTheirChance) {
    world->player->ships = {ship(10, 50, 100)};  // strength 5
    enemy->ships = {ship(10, 100, 100)};          // strength 10
    // Success means a roll strictly above the chance, so 30 against 30 fails and 31 wins. bribe3
    // needs more than 110, which a roll of at most 100 cannot reach. The name override decides
    // when it is set, otherwise the label does: "threaten1" with the override "leave" is no
    // gamble. threaten1 starts from 20 and adds the difference in strength: 20 + 5 - 10 = 15.
    // Plain answers have chance 0, so a roll of 50 succeeds and a roll of 0 does not.
    struct Case {
        const char* label;
        const char* name;
        int roll;
        bool gamble;
        int chance;
        bool success;
    } cases[] = {
        {"Offer", "bribe1", 30, true, 30, false},  {"Offer", "bribe1", 31, true, 30, true},
        {"Offer", "BRIBE2", 61, true, 60, true},   {"Offer", "bribe3", 100, true, 110, false},
        {"Plead", "beg1", 80, true, 80, false},    {"Plead", "beg1", 81, true, 80, true},
        {"Plead", "beg3", 21, true, 20, true},     {"threaten1", "", 15, true, 15, false},
        {"threaten1", "leave", 0, false, 0, false}, {"OK", "", 50, false, 0, true},
        {"Offer", "bribe4", 50, false, 0, true},   {"Offer", "bribe", 50, false, 0, true},
    };
    for (const auto& c : cases) {
        const auto o = option(c.label, c.name, c.roll);
        EXPECT_EQ(o->randomChoice, c.gamble) << c.label << "/" << c.name;
        EXPECT_EQ(o->chance, c.chance) << c.label << "/" << c.name;
        EXPECT_EQ(o->success, c.success) << c.label << "/" << c.name << " roll " << c.roll;
    }
}

TEST_F(Options, AThreatWeighsTheFleetsByPilotingAndHealth) {
    world->player->ships = {ship(40, 100, 100), ship(99, 100, 100)};  // only the flown ship counts
    // 20 * 50 / 100 = 10 and 30 * 100 / 300 = 10. The last ship has a total health of 0 and adds
    // nothing, so the enemy's strength is 20.
    enemy->ships = {ship(20, 50, 100), ship(30, 100, 300), ship(60, 10, 0)};  // 10 + 10 + a wreck
    const auto stronger = option("Threaten", "threaten3", 100);
    ASSERT_EQ(stronger->factors.size(), 1u);
    EXPECT_EQ(stronger->factors[0]->name, "ship");
    // The factor holds the player's strength less the enemy's: 40 - 20 = 20.
    EXPECT_EQ(stronger->factors[0]->level, 20);
    // threaten3 starts from 100, and the factor of 20 is added to it.
    EXPECT_EQ(stronger->chance, 120);
    EXPECT_FALSE(stronger->success) << "the last threat never works on a weaker fleet";

    enemy->ships = {ship(100, 100, 100)};
    const auto weaker = option("Threaten", "threaten1", 0);
    // The enemy's strength is now 100, so the factor is 40 - 100 = -60 on top of threaten1's base
    // of 20. Even the lowest roll, 0, is above -40.
    EXPECT_EQ(weaker->chance, 20 - 60);
    EXPECT_TRUE(weaker->success) << "a negative chance always succeeds";
}

TEST(OptionStrength, AShipWithoutHealthHasNoStrength) {
    // A total health of 0 must give 0 and not be divided by.
    EXPECT_EQ(DialogPromptOption::shipStrength(30, 0, 0), 0);
    EXPECT_EQ(DialogPromptOption::shipStrength(30, 10, 0), 0);
    // 30 * 10 / 40 = 7.5, and the fraction is dropped.
    EXPECT_EQ(DialogPromptOption::shipStrength(30, 10, 40), 7) << "truncated";
}
