// A dock location from its record of "trade.dat", and the goods its market offers.

#include <gtest/gtest.h>

#include <cmath>

#include "core/PlainRandom.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/SalePricing.h"
#include "platform/ByteArray.h"
#include "qor/tools/ConfigFile.h"
#include "src/support/RunningWorld.h"
#include "support/DataFolder.h"

using definitions::commodity::CommodityDefinition;
using definitions::event::EventDefinition;
using definitions::world::DockLocationDefinition;

namespace {

// Reads one dock from trade file text held in memory; k is the position of its section, counted
// from 0. The running world must exist first, because loading looks up the dock's faction there.
std::shared_ptr<DockLocationDefinition> load(const std::string& trade, int k) {
    auto file = qor::tools::ConfigFile::create(platform::ByteArray::fromString(trade));
    auto dock = std::make_shared<DockLocationDefinition>();
    dock->number = k;
    dock->loadFromDefinitionFile(k, *file);
    return dock;
}

std::string packed(std::initializer_list<const char*> pieces) {
    std::string out;
    for (const char* p : pieces) out += (out.empty() ? "" : "\\newline\\") + std::string(p);
    return out;
}

}  // namespace

// Reads the second section of a two-section file, with values chosen to hit the conversions:
// fractions, numbers out of range, flags with misleading values, and a gap in the adverts.
TEST(DockLocation, ReadsItsRecord) {
    auto world = support::runningWorld();
    // Each faction's number equals its index, so the faction found for 4.7, cut to 4, can be
    // compared with entry 4.
    for (int i = 0; i < 9; ++i) {
        world->factions.push_back(std::make_shared<definitions::factions::FactionDefinition>());
        world->factions.back()->number = i;
    }
    const std::string extra = packed({"faction=4.7", "name=Alpha", "track=theme2", "description=A world",
                                      "navpoints=8", "dead=0", "podx=120.9", "pody=80", "primaryplanet=",
                                      "wealth=150", "lawfulness=-5", "population=30", "fringeplanet=false",
                                      "targetsolarsystem=3", "subtitle=Sub", "ad1=one", "ad2=two", "ad4=four",
                                      "info_capital=Cap", "ambientloop=wind", "commoditiesName=Trade Hub",
                                      "quickrepairName=Fix", "ad20=never"});
    auto dock = load("[0]\n[Alpha]\nextradata=" + extra + "\n", 1);
    EXPECT_EQ(dock->factionNumber, 4);
    EXPECT_EQ(dock->faction, world->factions[4]);
    EXPECT_EQ(dock->name, "Alpha");
    EXPECT_EQ(dock->fullName, "Alpha") << "no fullname: the name";
    EXPECT_EQ(dock->trackOverride, "theme2");
    EXPECT_EQ(dock->description, "A world");
    EXPECT_EQ(dock->minimumSkill, 8) << "as read; the galaxy transforms it";
    EXPECT_TRUE(dock->dead) << "a flag counts by its presence, whatever its value";
    EXPECT_EQ(dock->podX, 120);
    EXPECT_EQ(dock->podY, 80);
    EXPECT_TRUE(dock->primaryPlanet);
    // Ratings are kept within 0 to 100, so 150 becomes 100 and the -5 of lawfulness becomes 0.
    // Those the record does not mention, stability and defence, start at 50.
    EXPECT_EQ(dock->wealth, 100);
    EXPECT_EQ(dock->lawfulness, 0);
    EXPECT_EQ(dock->population, 30);
    EXPECT_EQ(dock->stability, 50);
    EXPECT_EQ(dock->defence, 50);
    EXPECT_TRUE(dock->fringePlanet);
    EXPECT_FALSE(dock->deadSpace);
    EXPECT_EQ(dock->targetSolarSystem, 3);
    EXPECT_EQ(dock->subtitle, "Sub");
    // Adverts are read as ad1, ad2 and so on until a number is absent; without an ad3, ad4 and
    // ad20 are never reached.
    EXPECT_EQ(dock->ads, (std::vector<std::string>{"one", "two"})) << "adverts stop at the first gap";
    // The info list has four fixed places, and absent entries stay as empty strings so that the
    // capital's text keeps its index 2.
    EXPECT_EQ(dock->info, (std::vector<std::string>{"", "", "Cap", ""}));
    EXPECT_EQ(dock->ambientLoop, "wind");
    EXPECT_EQ(dock->serviceName("commodities"), "Trade Hub");
    // The record does give quickrepairName, but this service ignores it, unlike commodities, which
    // takes its name from the record.
    EXPECT_EQ(dock->serviceName("quickrepair"), "Quick Refuel & Repair") << "its name is fixed";
    EXPECT_EQ(dock->serviceName("bar"), "Bar");
    EXPECT_TRUE(dock->salePricing);
}

// Three sparse docks: one with hardly any properties, one with only the deadspace flag, and one
// whose number lies past the end of the file.
TEST(DockLocation, DefaultsAndFlags) {
    support::runningWorld();
    auto plain = load("[Plain]\nextradata=faction=12\n", 0);
    // The section heading "Plain" is not used as a name; without a name property there is nothing
    // for fullName to fall back on.
    EXPECT_EQ(plain->fullName, "");
    EXPECT_EQ(plain->wealth, 50);
    EXPECT_EQ(plain->info.size(), 4u);
    // The number is kept even though no faction answers to it, so code that uses faction has to
    // allow for null.
    EXPECT_EQ(plain->factionNumber, 12);
    EXPECT_EQ(plain->faction, nullptr) << "outside the faction list";

    auto deadSpace = load("[Void]\nextradata=deadspace=no\n", 0);
    EXPECT_TRUE(deadSpace->deadSpace);
    // Dead space implies dead, although the record has no dead property of its own.
    EXPECT_TRUE(deadSpace->dead);

    auto beyond = load("[Only]\n", 3);
    // With no record the ratings are not even set to their usual 50, so 0 here tells a dock that
    // was never read from one that was read with defaults.
    EXPECT_EQ(beyond->wealth, 0);
    ASSERT_TRUE(beyond->salePricing) << "a dock past the end of the file still prices its market";
    // A freshly created pricing serves as the yardstick: the dock must allow the same commodities
    // and ships, each at the plain factor of 1.
    const auto plainPricing = definitions::world::SalePricing::create();
    for (const auto& names : {plainPricing->allCommodities(), plainPricing->allShips()})
        for (const std::string& name : names) {
            EXPECT_EQ(beyond->salePricing->isAllowed(name), plainPricing->isAllowed(name)) << name;
            EXPECT_EQ(beyond->salePricing->priceOf(name), 1.0) << name;
        }
    EXPECT_EQ(beyond->names->size(), 7u);
    // Without a record the pod position is NaN, which equals nothing, itself included, so it has
    // to be tested with isnan.
    EXPECT_TRUE(std::isnan(beyond->podX));
}

namespace {

// Goods of the given base prices; names G0, G1, ... and short names g0, g1, ...
class Offers : public ::testing::Test {
protected:
    // Declared before the world, so the folder is set up first and removed last.
    support::DataFolder data;
    std::shared_ptr<base::WorldData> world = support::runningWorld(1);
    // Writes one record per entry and asks for the table afterwards. The given properties follow
    // the default tradelevel=0, so a tradelevel among them comes later and wins.
    void goods(const std::vector<std::string>& properties) {
        std::string file;
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const std::string n = std::to_string(i);
            file += "[g]\nimage1=x.png\nextradata=name=G" + n + "\\newline\\shortname=g" + n +
                    "\\newline\\tradelevel=0\\newline\\" + properties[i] + "\n";
        }
        data.write(CommodityDefinition::FILE_NAME, file);
        CommodityDefinition::allCommodities();
    }
    // Offers hold dynamic values; each must be a commodity, as the cast is not checked before its
    // name is read.
    static std::vector<std::string> names(const core::DynArray& offers) {
        std::vector<std::string> out;
        for (const auto& entry : offers) out.push_back(entry.as<CommodityDefinition>()->name);
        return out;
    }
    // Loads the record at position 0 and then overrides the number. That number names the stored
    // offer ("forsale_5" for dock 5), so docks with the same record still keep separate offers.
    std::shared_ptr<DockLocationDefinition> dock(int number, const std::string& record = "[d]\n") {
        auto d = load(record, 0);
        d->number = number;
        return d;
    }
};

// Builds an event that infects one good and bans another, both given by short name. The target_
// keys must differ: with the same name twice the second value would replace the first.
EventDefinition::Ptr plagueAndBan(const char* infected, const char* banned) {
    core::DynMap section;
    section.set(std::string("target_") + infected, std::string("infected_10"));
    section.set(std::string("target_") + banned, std::string("banned_10"));
    return EventDefinition::create("panic_1", section);
}

}  // namespace

// The market's list is sorted by falling price and stored in the world's timed data for 6000
// ticks, so repeated visits see the same goods.
TEST_F(Offers, DearestFirstAndKeptForAWhile) {
    goods({"price=10", "price=300", "price=50", "price=300"});
    auto d = dock(5);
    auto offers = d->getCommoditySellingList(nullptr);
    EXPECT_EQ(names(*offers), (std::vector<std::string>{"G1", "G3", "G2", "G0"})) << "equal prices keep file order";
    EXPECT_EQ(world->getTimedData("forsale_5", 6000).arrayPtr(), offers);
    world->ticks = 5999;
    EXPECT_EQ(d->getCommoditySellingList(nullptr), offers) << "the same list, no new draws";
    world->ticks = 6000;
    // The test still holds the old list, so its address cannot be reused and a different pointer
    // really means a new list.
    EXPECT_NE(d->getCommoditySellingList(nullptr), offers) << "drawn anew";
    EXPECT_EQ(d->sortCommodity(*CommodityDefinition::allCommodities()[1], *CommodityDefinition::allCommodities()[3]), 0);
}

// Each good but G3 and G6 has one reason to be left out. The first pass applies all of them; the
// second changes only the draws, so just the two goods that depend on chance come back.
TEST_F(Offers, WhatTheMarketLeavesOut) {
    // The trade level limit is the skill plus 5, here 5. File levels are scaled by five eighths:
    // 16 becomes 10 and is too high, 8 becomes 5 and just fits.
    world->player->skills[3] = 0;
    goods({"price=1", "price=2\\newline\\buyable=false", "price=3\\newline\\rarity=30", "price=4\\newline\\rarity=0",
           "price=5\\newline\\solarsystems=7", "price=6\\newline\\tradelevel=16", "price=7\\newline\\tradelevel=8"});
    auto d = dock(1, "[d]\nnotforsale=g0\n");
    // Draws in template order: each rarity above 0 draws (g2's 0.5 > 0.3: out), and a good
    // from elsewhere draws before it (g4's 0.1 < 0.8: out).
    core::PlainRandom::script({0.0, 0.5, 0.1, 0.0, 0.0});
    EXPECT_EQ(names(*d->getCommoditySellingList(nullptr)), (std::vector<std::string>{"G6", "G3"}))
        << "level 5 is at most skill + 5; level 10 is not";
    // The first offer has to run out here; otherwise the stored list would be returned and the new
    // draws never used.
    world->ticks = 6000;
    // One draw more than before: once G4 passes its origin draw with 0.9, it takes a rarity draw
    // as well, which it did not reach the first time.
    core::PlainRandom::script({0.0, 0.2, 0.9, 0.0, 0.0, 0.0});
    EXPECT_EQ(names(*d->getCommoditySellingList(nullptr)), (std::vector<std::string>{"G6", "G4", "G3", "G2"}))
        << "a rare good passes its draw; a good from elsewhere one time in five";
}

// Infected and illegal marks are set on a dock's own offer entries and never on the shared
// templates. The order of calls matters, since each request rewrites the marks on the stored list.
TEST_F(Offers, EventMarksStayWithTheDockAndTheRequest) {
    goods({"price=10", "price=20\\newline\\illegal=true", "price=30"});
    auto plague = plagueAndBan("g0", "g2");
    auto here = dock(1), there = dock(2);
    auto marked = here->getCommoditySellingList(plague);
    auto clean = there->getCommoditySellingList(nullptr);
    // Returns the entry held by the offer, or null when the good is not on sale, which the callers
    // below would dereference.
    const auto find = [](const core::DynArray& offers, const char* name) {
        for (const auto& e : offers)
            if (e.as<CommodityDefinition>()->name == name) return e.as<CommodityDefinition>();
        return std::shared_ptr<CommodityDefinition>();
    };
    EXPECT_TRUE(find(*marked, "G0")->infected);
    EXPECT_TRUE(find(*marked, "G2")->illegal) << "banned by the event";
    EXPECT_TRUE(find(*marked, "G1")->illegal) << "contraband by the file";
    EXPECT_FALSE(find(*clean, "G0")->infected) << "another dock's offer is not touched";
    EXPECT_FALSE(find(*clean, "G2")->illegal);
    EXPECT_TRUE(find(*clean, "G1")->illegal);
    for (const auto& t : CommodityDefinition::allCommodities()) EXPECT_FALSE(t->infected) << "templates keep their marks";
    EXPECT_TRUE(CommodityDefinition::allCommodities()[1]->illegal);
    EXPECT_FALSE(CommodityDefinition::allCommodities()[2]->illegal);

    // Gossip in a bar reads the offer and leaves its marks.
    here->getExtremePrice(true);
    EXPECT_TRUE(find(*marked, "G0")->infected) << "still under the plague";
    EXPECT_TRUE(find(*marked, "G2")->illegal) << "still banned";

    // A later request of the market marks from its own event; none clears the event's marks.
    auto again = here->getCommoditySellingList(nullptr);
    EXPECT_EQ(again, marked);
    EXPECT_FALSE(find(*again, "G0")->infected);
    EXPECT_FALSE(find(*again, "G2")->illegal);
    EXPECT_TRUE(find(*again, "G1")->illegal) << "the file's flag survives every request";
}
