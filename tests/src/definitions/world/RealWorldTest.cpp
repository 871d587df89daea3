// The game's own galaxy.dat and trade.dat, built by the world loader as a game starts: the
// places the code names, gates and their names, navigation levels, and the pictures the
// maps, goods and events ask for.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Trace.h"
#include "definitions/DefinitionFile.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/PhenomenaDefinition.h"
#include "definitions/world/SalePricing.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "platform/Files.h"
#include "qor/Config.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/ConfigFile.h"
#include "src/support/RunningWorld.h"

using namespace definitions::world;

namespace {

// The galaxy built from data/, with the game's sheets loaded, as a game starts.
class RealWorld : public ::testing::Test {
protected:
    std::shared_ptr<GalaxyDefinition> galaxy;
    void SetUp() override {
        // The data folder must be set before anything below, since the sheets and the galaxy files
        // are read from it.
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        // The capture is local, so it takes in trace output during loading only and ends before
        // the test body runs.
        core::TraceCapture quiet;
        qor::resource::SpriteSheetCollection::createWith(
            qor::resource::SpriteSheetCollection::sheetNames(qor::Config::shortName));
        auto world = support::runningWorld();
        // Each record's number equals its index in the list, and the list is filled before the
        // galaxy is built.
        for (int i = 0; i < base::WorldData::FACTION_RECORDS; ++i) {
            world->factions.push_back(std::make_shared<definitions::factions::FactionDefinition>());
            world->factions.back()->number = i;
        }
        galaxy = GalaxyDefinition::create();
    }
    // The data folder is a static setting that outlives the fixture, so it is reset for the tests
    // that follow.
    void TearDown() override { platform::Files::reset(); }
    // An unplaced dock throws with its number, which fails the one test with a readable message
    // where following the null pointer would crash the run. The number itself must lie within
    // dockLocations.
    const DockLocationDefinition& dock(int number) const {
        const auto& d = galaxy->dockLocations[static_cast<std::size_t>(number)];
        if (!d) throw std::runtime_error("dock " + std::to_string(number) + " is not placed");
        return *d;
    }
};

// A market's rules worked out plainly from its records, name by name: every good sold at 1,
// every ship slot at 1 and not sold, then each record's multipliers, "forsale" and
// "notforsale" in that order.
struct PlainRules {
    // Both maps start with the same keys, goods and ship slots alike, which lets differences()
    // look up each price's flag with at().
    std::map<std::string, double> prices;
    std::map<std::string, bool> allowed;
    std::vector<std::string> goods, ships;

    PlainRules() {
        for (const auto& good : definitions::commodity::CommodityDefinition::allCommodities()) {
            goods.push_back(good->shortName);
            prices[good->shortName] = 1.0;
            allowed[good->shortName] = true;
        }
        for (int i = 0; i < definitions::world::SalePricing::SHIP_SLOTS; ++i) {
            ships.push_back("ship" + std::to_string(i));
            prices[ships.back()] = 1.0;
            allowed[ships.back()] = false;
        }
    }
    void apply(const core::DynMap& record) {
        using definitions::DefinitionFile;
        // Multipliers are looked up for goods only and applied to the starting 1; ship slots keep
        // their price.
        for (const std::string& name : goods)
            if (const std::string* factor = DefinitionFile::find(record, name))
                prices[name] *= DefinitionFile::readReal(*factor);
        // A "forsale" list is complete for goods: all are cleared first, then the listed names are
        // allowed. Ship slots are not cleared, so a listed slot is simply switched on.
        if (const std::string* list = DefinitionFile::find(record, "forsale")) {
            for (const std::string& name : goods) allowed[name] = false;
            for (const std::string& name : DefinitionFile::parseArraySyntax(list)) allowed[name] = true;
        }
        // This runs last, so a name in both lists ends up not sold: "forsale" a and b with
        // "notforsale" b leaves only a.
        if (const std::string* list = DefinitionFile::find(record, "notforsale"))
            for (const std::string& name : DefinitionFile::parseArraySyntax(list)) allowed[name] = false;
    }
    // The names whose multiplier or sale flag the pricing gives otherwise.
    std::vector<std::string> differences(const definitions::world::SalePricing& pricing) const {
        std::vector<std::string> out;
        // Prices are compared exactly, without a tolerance, so both sides must reach the same
        // double. Names that a record allows but that are neither goods nor ship slots have no
        // price entry and are not compared.
        for (const auto& [name, price] : prices)
            if (pricing.priceOf(name) != price || pricing.isAllowed(name) != allowed.at(name)) out.push_back(name);
        return out;
    }
};

}  // namespace

TEST_F(RealWorld, EveryMarketSellsWhatItsRecordSaysAtItsPrices) {
    const auto trade = definitions::DefinitionFile::read(GalaxyDefinition::TRADE_FILE);
    ASSERT_TRUE(trade);
    const auto& records = trade->getHash();
    // These totals keep the test from passing on an empty or plain galaxy, where the loop would
    // have little or nothing to compare.
    int placed = 0, repriced = 0, restricted = 0;
    for (const auto& d : galaxy->dockLocations) {
        if (!d) continue;
        ++placed;
        ASSERT_TRUE(d->salePricing) << "dock " << d->number;
        PlainRules expected;
        // The record's position is the dock number; a dock past the last record is expected to
        // keep the plain starting rules.
        if (d->number < static_cast<int>(records.size())) expected.apply(*records[static_cast<std::size_t>(d->number)]);
        // Comparing with an empty list, not testing for emptiness, makes a failure print the names
        // that differ.
        EXPECT_EQ(expected.differences(*d->salePricing), std::vector<std::string>{}) << "dock " << d->number;
        EXPECT_EQ(d->salePricing->allCommodities(), expected.goods);
        EXPECT_EQ(d->salePricing->allShips(), expected.ships);
        bool plainPrices = true, sellsAll = true;
        for (const std::string& good : expected.goods) {
            plainPrices = plainPrices && expected.prices[good] == 1.0;
            sellsAll = sellsAll && expected.allowed[good];
        }
        repriced += plainPrices ? 0 : 1;
        restricted += sellsAll ? 0 : 1;

        // The docked scene's own copy starts from its system's goods and forgets the ship slots.
        PlainRules copied;
        // Only goods are taken over from the system's pricing. The ship slots keep the
        // constructor's values, 1 and not sold, which is what the copy must show.
        for (const std::string& good : copied.goods) {
            copied.prices[good] = d->solarSystem->pricing->priceOf(good);
            copied.allowed[good] = d->solarSystem->pricing->isAllowed(good);
        }
        EXPECT_EQ(copied.differences(*d->solarSystem->pricing->getCopy()), std::vector<std::string>{});
    }
    EXPECT_GT(placed, 200);
    EXPECT_GT(repriced, 20) << "many records set their own multipliers";
    EXPECT_GT(restricted, 0) << "some records limit what is sold";
}

TEST_F(RealWorld, TheOverviewOpensTheEightSystems) {
    ASSERT_EQ(galaxy->allLocations.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // System numbers start at 1 while both lists start at 0.
        EXPECT_EQ(galaxy->allLocations[static_cast<std::size_t>(i)]->number, i + 1);
        EXPECT_FALSE(galaxy->solarSystems[static_cast<std::size_t>(i)]->name.empty()) << "system " << i + 1;
        EXPECT_TRUE(galaxy->solarSystems[static_cast<std::size_t>(i)]->backgroundImage) << "system " << i + 1;
    }
    EXPECT_EQ(galaxy->defaultLocation, 1);
    EXPECT_TRUE(galaxy->backgroundImage);
}

TEST_F(RealWorld, EveryPlaceOfTheFirstFourSystemsHasItsRecordAndPicture) {
    // Lower bounds for systems 1 to 4, indexed by s - 1, so places may be added to the maps
    // without breaking the test.
    const std::size_t atLeast[] = {165, 27, 6, 56};
    for (int s = 1; s <= 4; ++s) {
        const SolarSystemDefinition& system = *galaxy->solarSystems[static_cast<std::size_t>(s - 1)];
        EXPECT_GE(system.allLocations.size(), atLeast[s - 1]);
        EXPECT_FALSE(system.ads.empty()) << "system " << s << " has news lines";
        EXPECT_FALSE(system.battleIndicators.empty());
        // The result would be -1 if the system had no indicator to choose from.
        EXPECT_GE(system.getBattleScene(0, 0), 0);
        EXPECT_EQ(system.phenomenaSettings->phenomena_definitions.at("laneAsteroid")->weight, 0);
        for (const auto& location : system.allLocations) {
            const DockLocationDefinition& d = dock(location->number);
            EXPECT_FALSE(d.name.empty()) << "dock " << d.number << " has no record";
            // The addresses are compared: the dock must point to this very system object, not to
            // an equal one.
            EXPECT_EQ(d.solarSystem.get(), &system);
            EXPECT_TRUE(qor::resource::Resources::getImage(location->imageName)) << location->imageName;
            EXPECT_LE(d.minimumSkill, 50) << "dock " << d.number << " is out of every player's reach";
        }
    }
}

TEST_F(RealWorld, TheDocksTheGameNames) {
    EXPECT_FALSE(dock(3).dead) << "the start";
    EXPECT_EQ(dock(3).minimumSkill, 1);
    // These are the same numbers, 12 to 23, from which a dead world elsewhere gets its replacement
    // world.
    for (int number = 12; number <= 23; ++number) EXPECT_TRUE(dock(number).dead) << "dock " << number;
    for (int number : {0, 1, 2, 3, 10, 62, 68, 70, 71, 72, 73, 74, 77, 85, 86, 87})
        EXPECT_LE(dock(number).minimumSkill, 1) << "the home cluster is open at Navigation 1: dock " << number;
    // Docks 25 and 26 lie in system 1, 1025 and 1026 in system 2, 2003 in system 3 and 3003 in
    // system 4. A navigation of -1 means the level is not checked.
    struct Gate {
        int dock, target, navigation;
    } gates[] = {{25, 2, 3}, {26, 4, 10}, {1025, 1, -1}, {1026, 3, 7}, {2003, 2, -1}, {3003, 1, -1}};
    for (const Gate& g : gates) {
        EXPECT_EQ(dock(g.dock).targetSolarSystem, g.target) << "dock " << g.dock;
        // Target systems count from 1, hence the - 1 for the list index.
        EXPECT_EQ(dock(g.dock).name, "Wormhole to " + galaxy->solarSystems[static_cast<std::size_t>(g.target - 1)]->name);
        if (g.navigation > 0) {
            // The level may be off by 2 either way, so an expected 3 accepts 1 to 5 and small
            // moves on the map do not fail the test.
            EXPECT_NEAR(dock(g.dock).minimumSkill, g.navigation, 2) << "dock " << g.dock;
        }
    }
    // With no target in its record a gate holds -1, so code must check this before using it as a
    // system number.
    EXPECT_EQ(dock(33).targetSolarSystem, -1) << "the inert gate";
}

TEST_F(RealWorld, GoodsAndEventsShowTheirPictures) {
    // The loop checks each good and names it on failure, so one run lists every missing picture.
    for (const auto& good : definitions::commodity::CommodityDefinition::allCommodities())
        EXPECT_TRUE(good->im) << good->shortName;
    for (const auto& event : definitions::event::EventDefinition::getEvents())
        EXPECT_TRUE(event->portrait) << "panic_" << event->id;
}
