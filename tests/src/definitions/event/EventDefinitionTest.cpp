// Planet events from "quotes.dat": their conditions on a dock location, their effects on
// the market, and the two pickers.

#include <gtest/gtest.h>

#include "core/PlainRandom.h"
#include "definitions/Quotes.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/event/PlagueRecord.h"
#include "definitions/world/DockLocationDefinition.h"
#include "support/DataFolder.h"
#include "support/Draws.h"

using definitions::commodity::CommodityDefinition;
using definitions::event::EventCondition;
using definitions::event::EventDefinition;
using definitions::event::PlagueRecord;
using definitions::event::TargetEffect;
using definitions::world::DockLocationDefinition;

namespace {

// Builds planet events from made-up sections and follows them from text to use. A section's
// condition and target keys are split into pieces that become conditions and effects; conditions
// are then tested against a dock, and effects are asked about goods, fees and plague. The last
// test loads a whole file and checks which sections become events and how the two pickers weigh
// their candidates. The random draws are scripted, so every expected pick follows from the list of
// candidates.
EventDefinition::Ptr event(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> keys) {
    core::DynMap section;
    section.set("name", name);
    for (const auto& [k, v] : keys) section.set(k, std::string(v));
    return EventDefinition::create(name, section);
}

// The static list keeps every good alive until the program ends, so the reference stays valid.
// Growing the list moves only the shared pointers, not the goods they point to.
const CommodityDefinition& good(const char* shortName) {
    static std::vector<std::shared_ptr<CommodityDefinition>> made;
    made.push_back(std::make_shared<CommodityDefinition>());
    made.back()->shortName = shortName;
    return *made.back();
}

// Docks are kept alive in the same way as the goods above; only wealth is set, the other fields
// keep their defaults.
const DockLocationDefinition& dockOfWealth(int wealth) {
    static std::vector<std::shared_ptr<DockLocationDefinition>> made;
    made.push_back(std::make_shared<DockLocationDefinition>());
    made.back()->wealth = wealth;
    return *made.back();
}

}  // namespace

TEST(PlanetEvent, EffectsOfASection) {
    auto e = event("panic_3", {{"title", "Famine"}, {"target_food", "priceChange_30_2,banned_60"}});
    // The id is the number after the first underscore of the section name.
    EXPECT_EQ(e->id, 3);
    EXPECT_EQ(e->title, "Famine");
    ASSERT_EQ(e->effects.size(), 2u);
    EXPECT_EQ(e->effects[0]->effect, TargetEffect::EFFECT_ILLEGAL) << "pieces are taken from the last";
    EXPECT_EQ(e->effects[1]->effect, TargetEffect::EFFECT_PRICE_CHANGE);
    EXPECT_EQ(e->effects[0]->target, "food");
    // The event lasts as long as its longest effect, at 6000 per unit: of 30 and 60 the 60 counts,
    // giving 360000.
    EXPECT_EQ(e->duration, 360000);
    EXPECT_EQ(e->getPriceMultiplier(good("food")), 2);
    EXPECT_EQ(e->getPriceMultiplier(good("water")), 1.0);
    EXPECT_TRUE(e->isIllegal(good("food")));
    EXPECT_FALSE(e->isIllegal(good("water")));
    EXPECT_EQ(event("panic_4", {{"text", "x"}})->title, "") << "no title key";

    // The target "all" reaches goods of any name, even one that does not exist.
    auto all = event("panic_1", {{"target_all", "priceChange_10_0.5,infected_20"}});
    EXPECT_EQ(all->getPriceMultiplier(good("ore")), 0.5);
    EXPECT_TRUE(all->isInfectedByName("anything"));
    EXPECT_TRUE(all->isPlagueEvent());
    EXPECT_FALSE(all->chargesDockingFee());

    auto fees = event("panic_2", {{"target_all", "fee_10_100,fee_5_250,disabled_45"}});
    // Fees of several effects add up, 100 + 250, while the durations 10, 5 and 45 do not: the
    // longest alone sets the event's length.
    EXPECT_EQ(fees->getDockingFee(), 350);
    EXPECT_TRUE(fees->chargesDockingFee());
    EXPECT_TRUE(fees->disablesAutoRepair());
    EXPECT_EQ(fees->duration, 45 * 6000);

    // Effect words are case-sensitive. The piece is kept as an effect that does nothing, which is
    // why the event is valid and yet leaves the price at 1.0.
    auto misspelt = event("panic_5", {{"target_food", "pricechange_10_2"}});
    EXPECT_TRUE(misspelt->valid()) << "an unknown effect still counts";
    EXPECT_EQ(misspelt->getPriceMultiplier(good("food")), 1.0);
    EXPECT_FALSE(misspelt->isPlagueEvent());
    EXPECT_FALSE(event("panic_6", {{"text", "nothing happens"}})->valid());
}

TEST(PlanetEvent, ConditionsOnTheDocksIntegerFields) {
    struct Case {
        const char* condition;
        int wealth;
        bool holds;
    } cases[] = {
        {"min_30", 30, true},     {"min_30", 10, true},     {"min_30", 31, false},   {"max_70", 70, true},
        {"max_70", 90, true},     {"max_70", 69, false},    {"range_20_60", 20, true}, {"range_20_60", 40, true},
        {"range_20_60", 60, true}, {"range_20_60", 61, false}, {"equals_3", 3, true},  {"equals_3", 4, false},
        {"range_20", 40, false},  {"min_x", 10, false},     {"min_30_40", 10, false}, {"most_30", 10, false},
    };
    for (const Case& c : cases) {
        auto condition = EventCondition::create("wealth", c.condition);
        EXPECT_EQ(condition->conditionMet(dockOfWealth(c.wealth)), c.holds) << c.condition << " at " << c.wealth;
    }
    EXPECT_FALSE(EventCondition::create("wealth", "range_20")->valid);
    EXPECT_TRUE(EventCondition::create("wealth", "most_30")->valid) << "an unknown word with one argument";
    // A field the dock does not have counts as met, whatever the word, so a misspelt field name
    // lets the event through instead of blocking it. A field that exists but holds text fails.
    EXPECT_TRUE(EventCondition::create("noSuchField", "equals_1")->conditionMet(dockOfWealth(0)));
    EXPECT_TRUE(EventCondition::create("noSuchField", "most_1")->conditionMet(dockOfWealth(0)));
    EXPECT_FALSE(EventCondition::create("name", "equals_1")->conditionMet(dockOfWealth(0))) << "a text field";

    // Pieces of one key become separate conditions, and all must hold. Wealth 20 is at most 30 and
    // at least 10; wealth 5 fails the second.
    auto both = event("panic_1", {{"condition_wealth", "min_30,max_10"}, {"target_all", "fee_1_1"}});
    ASSERT_EQ(both->conditions.size(), 2u);
    EXPECT_TRUE(both->conditionsMet(dockOfWealth(20)));
    EXPECT_FALSE(both->conditionsMet(dockOfWealth(5)));
    EXPECT_TRUE(event("panic_1", {{"target_all", "fee_1_1"}})->conditionsMet(dockOfWealth(0)));
}

TEST(PlanetEvent, TheListKeepsValidEventsAndThePickersChooseFairly) {
    support::DataFolder data;
    EXPECT_TRUE(EventDefinition::getEvents().empty()) << "no file: no events";
    // The empty list from the call above is kept, so both the events and the texts table have to
    // be dropped before the new file can be seen.
    EventDefinition::reset();
    definitions::Quotes::reset();  // the file is read with the texts table
    data.write("quotes.dat",
               "[factions]\nname1=x\n"
               "[panic_1]\ncondition_wealth=max_50\ntarget_food=infected_10\n"
               "[panic_2]\ncondition_wealth=range_20\ntarget_water=infected_10\n"
               "[panic_3]\ntext=no effects\n"
               "[old_panic_4]\ntarget_ore=banned_5\n");
    const auto& events = EventDefinition::getEvents();
    // Only panic_3 is left out, having no effects. panic_2 stays in the list although its
    // condition is invalid, because validity of an event rests on its effects.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2]->id, 0) << "the second part of old_panic_4 is no number";
    EXPECT_EQ(&EventDefinition::getEvents(), &events);

    // At wealth 60 panic_1 and old_panic_4 (no conditions) qualify; panic_2's condition is
    // invalid and never holds.
    core::PlainRandom::script({support::drawForIndex(0, 2), support::drawForIndex(1, 2)});
    EXPECT_EQ(EventDefinition::pickEvent(dockOfWealth(60)), events[0]);
    EXPECT_EQ(EventDefinition::pickEvent(dockOfWealth(60)), events[2]);
    // At wealth 40 max_50 fails, which leaves a single candidate, so the unscripted draws cannot
    // change the result.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(EventDefinition::pickEvent(dockOfWealth(40)), events[2]);

    auto record = [](const char* shortName) {
        auto r = std::make_shared<PlagueRecord>();
        r->commodityShortName = shortName;
        return r;
    };
    // Two records of food and one of water: food's event is a candidate twice.
    const std::vector<std::shared_ptr<PlagueRecord>> records{record("food"), record("food"), record("water")};
    // The candidates are panic_1, panic_1 and panic_2, one per record, so food is twice as likely
    // as water. Indexes 0, 1 and 2 walk through them in order.
    core::PlainRandom::script({support::drawForIndex(0, 3), support::drawForIndex(1, 3), support::drawForIndex(2, 3)});
    EXPECT_EQ(EventDefinition::pickPlagueEvent(records), events[0]);
    EXPECT_EQ(EventDefinition::pickPlagueEvent(records), events[0]);
    EXPECT_EQ(EventDefinition::pickPlagueEvent(records), events[1]) << "picked by records, its condition untested";
    // An event does target ore, but it bans the good and does not infect it, so there is no
    // candidate and the answer is null.
    EXPECT_EQ(EventDefinition::pickPlagueEvent({record("ore")}), nullptr);
}
