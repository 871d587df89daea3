// Sabotage events and their reasons from "quotes.dat": parsing, eligibility and effects.

#include <gtest/gtest.h>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/event/SabotageDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"
#include "platform/Files.h"
#include "src/definitions/ItemWorld.h"

using definitions::event::SabotageDefinition;

namespace {

// Covers sabotage from text to effect: which sections become events, how target words turn into
// effect numbers, when the player qualifies and what is then taken. Eligibility and application
// are separate steps, and applying does not check again, so callers test first. The sample text
// mixes in a planet event, a stray key among the reasons and badly spelt words, to show what is
// passed over. The last test holds the shipped file to one event for each effect.
const char* const kQuotes =
    "[panic_1]\ntitle=Famine\n"
    "[sabotage_reasons]\nreason_1=A stowaway.\ntitle=Not a reason\nreason_2=A rival.\n"
    "[sabotage_4]\ntext=The engines sputter.\nportrait=sabotage0004.png\ntarget=money,engines,money\n"
    "[old_sabotage_2]\ntarget_a=Money, money\ntarget_b=wanted\n";

class Sabotage : public ::testing::Test {
protected:
    items_test::ItemWorld world;
    // Borrowed from the world singleton, which owns the player; null until build has run.
    definitions::character::PlayerDefinition* player = nullptr;

    // The texts have to be written before the world is built, as they are read once at start-up.
    void build(const std::string& quotes = kQuotes) {
        world.write("quotes.dat", quotes);
        world.build(items_test::standardItems());
        player = base::WorldData::_singleton->player.get();
    }
};

}  // namespace

TEST_F(Sabotage, EventsAndReasonsAreReadFromTheirSections) {
    build();
    const auto& events = SabotageDefinition::getEvents();
    ASSERT_EQ(events.size(), 2u) << "neither the reasons nor a planet event is one";
    EXPECT_EQ(events[0]->id, 4);
    EXPECT_EQ(events[0]->text, "The engines sputter.");
    // Money is effect 1 and engines effect 0. A repeated word is kept, so this event takes money
    // twice.
    EXPECT_EQ(events[0]->effects, (std::vector<int>{1, 0, 1})) << "taken from the last word";
    EXPECT_EQ(events[1]->id, 0) << "its second part is 'sabotage'";
    // Words are matched exactly, without trimming or ignoring case, so of the two target keys only
    // "wanted" yields an effect.
    EXPECT_EQ(events[1]->effects, (std::vector<int>{SabotageDefinition::EFFECT_WANTED_STATUS}))
        << "'Money' and ' money' are no words";
    // The title key in the reasons section is not counted; only the two reason keys are.
    ASSERT_EQ(SabotageDefinition::_reasons->size(), 2u);
    // The highest draw has to land on the last reason and not one past the end.
    core::PlainRandom::script({1.0});
    EXPECT_EQ(SabotageDefinition::pickSabotageReason(), "A rival.");
}

TEST_F(Sabotage, TheEventsComeFromTheTextsTableReadOnceAtStartUp) {
    build(std::string(kQuotes) + "[panic_2]\ntarget_food=infected_10\n");
    ASSERT_EQ(SabotageDefinition::getEvents().size(), 2u);
    ASSERT_EQ(definitions::event::EventDefinition::getEvents().size(), 1u);
    // The file changes after start-up; lists made again take what was read then.
    world.write("quotes.dat", "[sabotage_9]\ntarget=money\n");
    // These resets drop only the finished lists. The texts table is left alone, so the rebuilt
    // lists still hold sabotage_4 and not the sabotage_9 now on disk.
    SabotageDefinition::reset();
    definitions::event::EventDefinition::reset();
    EXPECT_EQ(SabotageDefinition::getEvents().size(), 2u);
    EXPECT_EQ(SabotageDefinition::getEvents()[0]->id, 4);
    EXPECT_EQ(definitions::event::EventDefinition::getEvents().size(), 1u);
    EXPECT_EQ(definitions::Quotes::getSingleton()->get("sabotage_4", "text"), "The engines sputter.");
}

TEST_F(Sabotage, WithoutReasonsTheStowawayIsToBlame) {
    build("[panic_1]\ntitle=Famine\n");
    EXPECT_TRUE(SabotageDefinition::getEvents().empty());
    // The fallback text stands in when there is nothing to draw from.
    EXPECT_EQ(SabotageDefinition::pickSabotageReason(), SabotageDefinition::STOWAWAY_REASON);
}

TEST_F(Sabotage, EachEffectAsksForWhatItTakes) {
    build();
    const auto& money = *SabotageDefinition::getEvents()[0];
    // Money must exceed 1500, and exactly 1500 is refused.
    player->money = 1500;
    EXPECT_FALSE(money.isEligible(*player));
    player->money = 1501;
    EXPECT_TRUE(money.isEligible(*player));
    SabotageDefinition::getEvents()[0]->applyEffects();
    // The two money effects are each checked against the same untouched sum and not against their
    // total. So 1501 qualifies, and taking 2000 leaves -499.
    EXPECT_EQ(player->money, -499) << "twice 1000 once eligible";
    EXPECT_EQ(player->sabotagedEnginesTimer, 1000);

    SabotageDefinition event;
    const int damage = SabotageDefinition::EFFECT_SHIP_DAMAGE;
    auto ship = definitions::ship::ShipDefinition::create();
    ship->totalHealth = 100;
    // The damage effect needs more than 30 of this ship's 100 health: 30 is refused and 31
    // accepted.
    ship->health = 30;
    player->ships = {ship};
    EXPECT_FALSE(event.canApplyEffect(damage, *player));
    ship->health = 31;
    EXPECT_TRUE(event.canApplyEffect(damage, *player));
    core::PlainRandom::script({0.5});
    event.applyEffect(damage, *player);
    // The loss is 10 plus the draw of 0.5 times another 10, so 31 - 15 = 16.
    EXPECT_DOUBLE_EQ(ship->health, 16) << "a tenth plus half a tenth";
    // The escape pod is refused even at full health, so the refusal comes from the kind of ship.
    auto pod = definitions::ship::ShipDefinitionEscape::create();
    pod->totalHealth = pod->health = 100;
    player->ships = {pod};
    EXPECT_FALSE(event.canApplyEffect(damage, *player));

    EXPECT_FALSE(event.canApplyEffect(SabotageDefinition::EFFECT_COMMODOTIES_MISSING, *player));
    EXPECT_FALSE(event.canApplyEffect(SabotageDefinition::EFFECT_INVALID, *player));

    // The wanted effect asks for a clean record in the current system.
    auto map = scenes::GalaxyScene::create();
    map->worldNumber = 2;
    // The wanted effect finds the current system through this global scene pointer, so it must be
    // set before the check.
    qor::Machine::currentlyUpdatingScene = map;
    player->updateWantedLevels();
    const int wanted = SabotageDefinition::EFFECT_WANTED_STATUS;
    EXPECT_TRUE(event.canApplyEffect(wanted, *player));
    event.applyEffect(wanted, *player);
    // World numbers start at 1 and the list at 0, so world 2 is entry 1.
    EXPECT_EQ(player->wantedLevels[1], 5000);
    // The record is no longer clean, so the effect cannot strike twice in one system. The loaded
    // event below, whose only effect is this one, is refused for the same reason.
    EXPECT_FALSE(event.canApplyEffect(wanted, *player));
    EXPECT_FALSE(SabotageDefinition::getEvents()[1]->isEligible(*player));
    // The pointer is shared by the whole program and would otherwise carry this scene into later
    // tests.
    qor::Machine::currentlyUpdatingScene = nullptr;
}

TEST(RealSabotage, FiveEventsOfOneEffectEachAndTheirReasons) {
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    const auto& events = SabotageDefinition::getEvents();
    ASSERT_EQ(events.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& event = *events[static_cast<std::size_t>(i)];
        EXPECT_EQ(event.id, i + 1);
        // Ids run from 1 and effect numbers from 0, so event 1 carries effect 0 and event 5 effect
        // 4.
        EXPECT_EQ(event.effects, (std::vector<int>{i})) << "the five effects in their order";
        EXPECT_FALSE(event.text.empty());
    }
    EXPECT_GE(SabotageDefinition::_reasons->size(), 3u);
    platform::Files::reset();
}
