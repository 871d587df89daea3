/*
 * Holds the galaxy map and the dock records to the game's rules from two sides. The plain tests
 * read both through one shared GalaxyFiles and tie a map location to its trade record by dock
 * number, (system - 1) * 1000 + index. The Reach tests join the map's lanes to the levels and gate
 * targets of the game's own GalaxyDefinition, then walk outward from dock 3 at a chosen
 * navigation. Map 0 is the overview, so system s is maps()[s].
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "ContentFolder.h"
#include "GalaxyFiles.h"
#include "base/QuestLogic.h"
#include "base/WorldData.h"
#include "core/Trace.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "platform/Files.h"
#include "qor/Config.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "src/support/RunningWorld.h"

// The shipped galaxy.dat and trade.dat, read as the game reads them. tools/worldgen checks
// its plan before writing them; these tests hold the files themselves to the rules.

namespace {

const GalaxyFiles& files() {
    static const GalaxyFiles galaxy(ContentFolder::data());
    return galaxy;
}

// Gives -1 both for a dock without a trade record and for one whose extra data names no target
// system.
int targetOf(int dock) {
    auto extra = files().dock(dock);
    return extra && extra->count("targetsolarsystem") ? std::atoi(extra->at("targetsolarsystem").c_str()) : -1;
}

// Splits at commas and trims blanks and brackets off both ends of an item: "[narcotics, slaves]"
// gives narcotics and slaves. A blank item ends up as an empty string in the set.
std::set<std::string> listOf(const std::string& text) {
    std::set<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        item.erase(0, item.find_first_not_of(" ["));
        item.erase(item.find_last_not_of(" ]") + 1);
        out.insert(item);
    }
    return out;
}

}  // namespace

TEST(GalaxyData, TheMapsPlaceTheDocksTheGameNames) {
    const auto& maps = files().maps();
    // Stops the test if there are too few maps, because the loops below index up to maps[8].
    ASSERT_GE(maps.size(), 9u) << "the overview and eight systems";
    // Lowest location counts for systems 1 to 4. A location's index is part of its dock number, so
    // one inserted in the middle would shift the docks after it, the gates named below among them.
    const std::size_t atLeast[] = {165, 27, 6, 56};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_GE(maps[static_cast<std::size_t>(s)].locations.size(), atLeast[s - 1]) << "system " << s;
        for (std::size_t i = 0; i < maps[static_cast<std::size_t>(s)].locations.size(); ++i) {
            int dock = (s - 1) * 1000 + static_cast<int>(i);
            auto extra = files().dock(dock);
            ASSERT_TRUE(extra) << "no trade.dat record for dock " << dock;
            EXPECT_TRUE(extra->count("name") && extra->count("description")) << "dock " << dock;
        }
    }
    for (int s = 5; s <= 8; ++s) {
        EXPECT_TRUE(maps[static_cast<std::size_t>(s)].extra.count("name")) << "system " << s;
        EXPECT_TRUE(maps[static_cast<std::size_t>(s)].record.count("background")) << "system " << s;
    }
    // A gate's dock and the system it leads to. Dock 25 lies in system 1 and leads to 2, where
    // dock 1025 leads back to 1; likewise 26 pairs with 3003, and 1026 with 2003.
    const int gates[][2] = {{25, 2}, {26, 4}, {1025, 1}, {1026, 3}, {2003, 2}, {3003, 1}};
    for (const auto& g : gates) EXPECT_EQ(targetOf(g[0]), g[1]) << "dock " << g[0];
    EXPECT_EQ(maps[1].locations[33].picture.rfind("jumpgate", 0), 0u) << "dock 33 is the inert gate";
    EXPECT_EQ(targetOf(33), -1);
    for (int dock = 12; dock <= 23; ++dock) EXPECT_TRUE(files().dock(dock)->count("dead")) << "dock " << dock << " is a dead world";
}

TEST(GalaxyData, LanesBindToTheirPlanetsAndReachEveryPlace) {
    const auto& maps = files().maps();
    for (std::size_t m = 0; m <= 4; ++m) {
        const GalaxyMap& map = maps[m];
        std::set<std::pair<int, int>> bound;
        std::vector<int> lanesAt(map.locations.size(), 0);
        for (const GalaxyObject& lane : map.lanes) {
            auto pair = GalaxyFiles::bind(map.locations, lane.x, lane.y);
            ASSERT_TRUE(pair) << "record " << m << ": the lane at " << lane.x << "," << lane.y << " binds to nothing";
            const GalaxyObject &a = map.locations[static_cast<std::size_t>(pair->first)], &b = map.locations[static_cast<std::size_t>(pair->second)];
            // bind accepts planets whose bearings from the lane differ by more than 160 degrees,
            // so a lane off centre can still bind; this check is the stricter one.
            EXPECT_NEAR((a.x + b.x) / 2, lane.x, 0.01) << "record " << m << ": a lane lies at the midpoint of its planets";
            EXPECT_NEAR((a.y + b.y) / 2, lane.y, 0.01);
            // bind puts the smaller index first, so a second lane between the same two planets
            // yields an equal pair and the insert fails.
            EXPECT_TRUE(bound.insert(*pair).second) << "record " << m << ": two lanes bind the same planets";
            ++lanesAt[static_cast<std::size_t>(pair->first)];
            ++lanesAt[static_cast<std::size_t>(pair->second)];
        }
        if (m == 0) {
            // Overview indices are one below the system numbers: {0, 3} joins systems 1 and 4.
            // These places are systems, not docks, so the check per dock is skipped.
            EXPECT_EQ(bound, (std::set<std::pair<int, int>>{{0, 1}, {0, 3}, {1, 2}})) << "the overview joins systems 1-2, 1-4 and 2-3";
            continue;
        }
        for (std::size_t i = 0; i < lanesAt.size(); ++i)
            EXPECT_GT(lanesAt[i], 0) << "dock " << (m - 1) * 1000 + i << " has no lane";
    }
}

TEST(GalaxyData, EveryGateHasItsPairInTheSystemItLeadsTo) {
    for (int s = 1; s <= 8; ++s)
        for (std::size_t i = 0; i < files().maps()[static_cast<std::size_t>(s)].locations.size(); ++i) {
            int dock = (s - 1) * 1000 + static_cast<int>(i), target = targetOf(dock);
            if (target == -1) continue;
            ASSERT_TRUE(target >= 1 && target <= 8) << "dock " << dock;
            // Counts the gates over there that lead back here. For dock 25 the target is 2, and
            // dock 1025 with its target 1 adds one. Two matches would make the arrival ambiguous,
            // as gateBack takes the first it finds.
            int back = 0;
            for (std::size_t j = 0; j < files().maps()[static_cast<std::size_t>(target)].locations.size(); ++j)
                back += targetOf((target - 1) * 1000 + static_cast<int>(j)) == s;
            EXPECT_EQ(back, 1) << "dock " << dock << " leads to system " << target;
        }
}

TEST(GalaxyData, EveryPictureTheMapsNameIsDrawn) {
    ContentFolder data = ContentFolder::data();
    core::TraceCapture quiet;
    data.loadSheets(qor::resource::SpriteSheetCollection::sheetNames(qor::Config::shortName));
    std::set<std::string> missing;
    for (const GalaxyMap& map : files().maps()) {
        std::vector<std::string> pictures = {map.record.count("background") ? map.record.at("background") : ""};
        for (const auto* list : {&map.locations, &map.lanes, &map.others})
            for (const GalaxyObject& o : *list) pictures.push_back(o.picture);
        for (const std::string& p : pictures)
            if (!qor::resource::Resources::getImage(p)) missing.insert(p);
    }
    EXPECT_TRUE(missing.empty()) << "not in the game's sheets: " << *missing.begin();
}

TEST(GalaxyData, HazardsTakeAtMostATenthOfAHullEveryTwoSeconds) {
    const char* kinds[] = {"blackhole", "mineralStorm", "ionStorm", "comet", "laneAsteroid"};
    for (std::size_t m = 0; m < files().maps().size(); ++m) {
        const auto& extra = files().maps()[m].extra;
        for (const char* key : {"phenomena_rate", "phenomena_chance", "phenomena_limit"}) EXPECT_TRUE(extra.count(key)) << m << " " << key;
        for (const char* kind : kinds)
            for (const char* field : {"weight", "max_age", "move_speed", "speed_penalty", "damage", "damage_rate"})
                EXPECT_TRUE(extra.count(std::string(kind) + "." + field)) << "record " << m << ": " << kind << "." << field;
        EXPECT_EQ(std::atof(extra.at("laneAsteroid.weight").c_str()), 0) << "record " << m;
        for (const char* kind : kinds) {
            double damage = std::atof(extra.at(std::string(kind) + ".damage").c_str());
            EXPECT_LE(damage, 0.1) << "record " << m << ": " << kind;
            // A kind that does no damage may have any damage_rate. For one that does, 0.1 at a
            // rate of 2 is the harshest setting that passes.
            if (damage > 0) {
                EXPECT_GE(std::atof(extra.at(std::string(kind) + ".damage_rate").c_str()), 2) << "record " << m << ": " << kind;
            }
        }
    }
}

TEST(GalaxyData, LawfulWorldsOfferNoContraband) {
    int lawful = 0;
    for (int dock = 0; dock < 4000; ++dock) {
        auto extra = files().dock(dock);
        // dock() returns nothing only past the last record, so this ends the loop at the end of
        // the file. A record without extra data gives an empty map and is skipped below instead.
        if (!extra) break;
        auto record = files().dockRecord(dock);
        if (!record.count("forsale") || !extra->count("lawfulness") || std::atoi(extra->at("lawfulness").c_str()) < 60) continue;
        ++lawful;
        std::set<std::string> sells = listOf(record.at("forsale")), refuses = listOf(record.count("notforsale") ? record.at("notforsale") : "");
        // Leaving the good out of forsale is not enough: it must also stand in notforsale, so a
        // lawful market without that key fails.
        for (const char* good : {"narcotics", "slaves"}) {
            EXPECT_FALSE(sells.count(good)) << "dock " << dock << " sells " << good;
            EXPECT_TRUE(refuses.count(good)) << "dock " << dock << " must refuse " << good;
        }
    }
    // Keeps the test from passing on nothing if the keys are renamed or the lawfulness values
    // drop: at least 11 docks must have been checked.
    EXPECT_GT(lawful, 10);
}

// The record reader cuts every line at "#": a text holding one would lose its end.
TEST(GalaxyData, OnlyCommentLinesHoldTheCommentMark) {
    for (const std::string* text : {&files().galaxyText(), &files().tradeText()}) {
        std::istringstream lines(*text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            if (line.find('#') != std::string::npos) {
                EXPECT_EQ(line[0], '#') << "line " << number << ": " << line.substr(0, 60);
            }
        }
    }
}

namespace {

// The docks a captain of the given navigation can fly to from the start, as the map allows:
// along the lanes of a system to any dock of that level or below, and through a gate to the
// gate of the system it leads to that leads back.
class Reach : public ::testing::Test {
protected:
    std::shared_ptr<definitions::world::GalaxyDefinition> galaxy;
    // Levels and gate targets come from the game's definition, lanes from the map files through
    // bind. The data folder and a world with numbered factions are in place before create() is
    // called; keep that order.
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        core::TraceCapture quiet;
        auto world = support::runningWorld();
        for (int i = 0; i < base::WorldData::FACTION_RECORDS; ++i) {
            world->factions.push_back(std::make_shared<definitions::factions::FactionDefinition>());
            world->factions.back()->number = i;
        }
        galaxy = definitions::world::GalaxyDefinition::create();
        for (int system = 1; system <= 4; ++system) {
            const auto& map = files().maps()[static_cast<std::size_t>(system)];
            for (const GalaxyObject& lane : map.lanes)
                if (const auto pair = GalaxyFiles::bind(map.locations, lane.x, lane.y)) {
                    const int a = (system - 1) * 1000 + pair->first, b = (system - 1) * 1000 + pair->second;
                    // A lane can be flown both ways, so both ends get an entry. A lane that binds
                    // to nothing is skipped here, and the lane test reports it.
                    lanes[a].push_back(b);
                    lanes[b].push_back(a);
                }
        }
    }
    void TearDown() override { platform::Files::reset(); }

    std::map<int, std::vector<int>> lanes;  // the docks each dock's lanes lead to

    // Null for a number out of range, including the -1 that gateBack returns, so that result can
    // be passed straight on.
    const definitions::world::DockLocationDefinition* dock(int number) const {
        return number >= 0 && number < static_cast<int>(galaxy->dockLocations.size())
                   ? galaxy->dockLocations[static_cast<std::size_t>(number)].get()
                   : nullptr;
    }
    // The gate of system `to` that leads back to `from`.
    int gateBack(int from, int to) const {
        const auto& map = files().maps()[static_cast<std::size_t>(to)];
        for (std::size_t i = 0; i < map.locations.size(); ++i) {
            const int number = (to - 1) * 1000 + static_cast<int>(i);
            if (dock(number) && dock(number)->targetSolarSystem == from) return number;
        }
        return -1;
    }
    // Walks lanes and gates with a stack of docks still to expand; the order of visits does not
    // change the result. Dock 3 goes in without a level check and must exist in the definition,
    // since it is dereferenced when popped.
    std::set<int> reachable(int navigation) {
        std::set<int> seen{3};
        std::vector<int> open{3};
        // Drops docks that are unknown or above the captain's level. The insert result lets a dock
        // onto the stack once, which is what ends the walk when lanes form loops.
        auto enter = [&](int number) {
            const auto* d = dock(number);
            if (d && d->minimumSkill <= navigation && seen.insert(number).second) open.push_back(number);
        };
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            const int system = at / 1000 + 1;
            for (int next : lanes[at]) enter(next);
            // Gates to systems 5 to 8 are not followed, as SetUp gathers lanes for the first four.
            // A missing return gate comes back as -1, which enter drops.
            const int target = dock(at)->targetSolarSystem;
            if (target >= 1 && target <= 4) enter(gateBack(system, target));
        }
        return seen;
    }
};

}  // namespace

TEST_F(Reach, TheHomeClusterTradesAtNavigationOneAndTheFirstFourSystemsOpenAsItRises) {
    const auto home = reachable(1);
    int markets = 0, shipyards = 0;
    for (int number : home) {
        const auto services = files().services(number);
        // services is a set, so a dock adds 0 or 1 here: the totals count docks, not icons.
        markets += static_cast<int>(services.count("commodities"));
        shipyards += static_cast<int>(services.count("shipbuilder"));
    }
    EXPECT_GE(markets, 2) << "a new captain has somewhere to sell";
    EXPECT_GE(shipyards, 1);

    // The navigation at which each system's first dock comes within reach.
    int opens[5] = {0, 0, 0, 0, 0};
    std::set<int> all;
    for (int navigation = 1; navigation <= 60; ++navigation) {
        // Navigation rises, so the first write to a slot is the lowest level that reaches the
        // system, and 0 marks one not opened yet. After the loop this set holds the reach at 60,
        // which the last check uses.
        all = reachable(navigation);
        for (int number : all)
            if (!opens[number / 1000 + 1]) opens[number / 1000 + 1] = navigation;
    }
    // Slot 0 is padding, so the index is the system number. The tolerance of 2 lets system 3 open
    // anywhere from 6 to 10.
    const int expected[] = {0, 1, 3, 8, 10};
    for (int system = 1; system <= 4; ++system)
        EXPECT_NEAR(opens[system], expected[system], 2) << "system " << system << " opens at navigation " << opens[system];
    for (int system = 1; system <= 4; ++system) {
        const auto& map = files().maps()[static_cast<std::size_t>(system)];
        for (std::size_t i = 0; i < map.locations.size(); ++i) {
            const int number = (system - 1) * 1000 + static_cast<int>(i);
            EXPECT_TRUE(all.count(number)) << "dock " << number << " is never reached";
        }
    }
}

// A captain who loses his ship comes down in an escape pod, which cannot jump: the tracker
// sends him to the shipyard of the system he is in. He may be there with no more Navigation
// than the system's gate asks, so the yard must be within reach at that level.
TEST_F(Reach, TheShipyardAnEscapePodIsSentToIsInReachFromTheSystemsGate) {
    for (int system = 1; system <= 4; ++system) {
        int opens = 0;
        for (int navigation = 1; navigation <= 60 && !opens; ++navigation)
            for (int number : reachable(navigation))
                if (number / 1000 + 1 == system) opens = navigation;
        const int yard = base::QuestLogic::escapePodDock(system);
        EXPECT_TRUE(files().services(yard).count("shipbuilder")) << "dock " << yard << " has no shipyard";
        // Repeats the walk from dock 3 at just that level, so a yard that lies behind a dock of
        // higher minimumSkill fails even if its own level is low enough.
        EXPECT_TRUE(reachable(opens).count(yard)) << "system " << system << " opens at Navigation " << opens << ", its pod's yard "
                                                  << yard << " needs " << (dock(yard) ? dock(yard)->minimumSkill : -1);
    }
}
