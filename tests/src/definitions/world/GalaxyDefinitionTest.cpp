// The galaxy built from "galaxy.dat" and "trade.dat": maps and their placed objects, dock
// location numbering and linking, dead worlds and beacons, gates and navigation levels.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/Trace.h"
#include "definitions/SceneImage.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/PhenomenaDefinition.h"
#include "definitions/world/SalePricing.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/TradeLaneDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "src/support/RunningWorld.h"
#include "support/DataFolder.h"

using namespace definitions::world;

namespace {

// One map record: placed objects as (picture, "x,y") pairs, then any further lines.
struct MapRecord {
    std::vector<std::pair<std::string, std::string>> objects;
    std::string extra;
};

// Tests fill maps and trade, adjust them at will, and only then call build(), which writes both
// data files and reads them back as a galaxy. Later changes to either member have no effect until
// build() runs again.
class Galaxy : public ::testing::Test {
protected:
    core::TraceCapture quiet;
    support::DataFolder data;
    std::shared_ptr<base::WorldData> world = support::runningWorld();
    // Index 0 is the overview and 1 to 8 are the systems, so maps[s] comes back as solarSystems[s
    // - 1].
    MapRecord maps[9];
    // A dock's number is (system - 1) x 1000 plus its place in the system, counted from 0: the
    // second place of system 3 is dock 2001.
    std::map<int, std::string> trade;  // record lines by dock number

    void SetUp() override {
        // The text must end in a newline, because tests append further lines to it and build()
        // puts the next map header straight after it.
        for (int i = 0; i < 9; ++i) maps[i].extra = "extradata=name=System " + std::to_string(i) + "\n";
    }
    std::shared_ptr<GalaxyDefinition> build() {
        std::string galaxy;
        for (const MapRecord& map : maps) {
            galaxy += "[map]\n";
            // Keys count from 1 without a gap, since the loader stops at the first missing number.
            for (std::size_t n = 0; n < map.objects.size(); ++n) {
                const std::string k = std::to_string(n + 1);
                galaxy += "image" + k + "=" + map.objects[n].first + "\npos" + k + "=" + map.objects[n].second + "\n";
            }
            galaxy += map.extra;
        }
        data.write("galaxy.dat", galaxy);
        std::string records;
        const int last = trade.empty() ? -1 : trade.rbegin()->first;
        // Records are found by position, so unused numbers below the highest still get an empty
        // section. With only 1 and 3 set, sections 0 to 3 are written and 0 and 2 stay empty; with
        // nothing set, last is -1 and the file is empty.
        for (int n = 0; n <= last; ++n) records += "[" + std::to_string(n) + "]\n" + (trade.count(n) ? trade[n] : "");
        data.write("trade.dat", records);
        return GalaxyDefinition::create();
    }
    // Fills system s with planets up to location count k, at x = 10 per place.
    void planets(int s, std::size_t k) {
        // Objects already present count towards k, so a later call continues the row. After 13
        // planets and one extra object, planets(2, 25) adds places 14 to 24 at x = 140 to 240.
        while (maps[s].objects.size() < k)
            maps[s].objects.push_back({"planet0001.png", std::to_string(10 * maps[s].objects.size()) + ",0"});
    }
};

}  // namespace

TEST_F(Galaxy, PlacedObjectsAreToldApartByPictureName) {
    // The mix covers a folder prefix that must be dropped, lanes with and without the invisible
    // picture, and pictures containing "usebattle" at different positions in the name.
    maps[3].objects = {{"art\\planet0001.png", "100,200"}, {"tradelaneinvisible.png", "5,6"},
                       {"jumpgate.png", "300,400"},        {"planet_usebattle3.png", "1,1"},
                       {"xusebattle3.png", "7,8"},         {"usebattle.png", "9,9"},
                       {"nebula.png", "2,2"},              {"tradelane.png", "3,3"}};
    // The eight objects above take keys 1 to 8, so key 10 leaves a gap at 9.
    maps[3].extra += "image10=planet0002.png\npos10=1,1\n";
    auto galaxy = build();
    const SolarSystemDefinition& three = *galaxy->solarSystems[2];
    EXPECT_EQ(three.number, 3);
    EXPECT_EQ(three.name, "System 3");
    ASSERT_EQ(three.allLocations.size(), 3u) << "object 10 is never read: object 9 is missing";
    const LocationDefinition& first = *three.allLocations[0];
    EXPECT_EQ(first.imageName, "planet0001.png");
    EXPECT_EQ(first.name, "planet0001");
    EXPECT_EQ(first.x, 100);
    EXPECT_EQ(first.y, 200);
    // System 3 starts at (3 - 1) x 1000; lanes, battle markers and decals use up no number, so the
    // gate, third in the file, gets 2001.
    EXPECT_EQ(first.number, 2000);
    EXPECT_EQ(three.allLocations[1]->name, "jumpgate");
    EXPECT_EQ(three.allLocations[1]->number, 2001);
    EXPECT_EQ(three.allLocations[2]->name, "planet_usebattle3") << "the planet prefix is tested first";
    ASSERT_EQ(three.tradeLanes.size(), 2u);
    EXPECT_TRUE(three.tradeLanes[0]->invisible);
    EXPECT_FALSE(three.tradeLanes[1]->invisible);
    // The stored scene is one less than the number in the picture name: "xusebattle3" gives 2, and
    // "usebattle" without a number gives -1. The x list runs parallel to this one.
    EXPECT_EQ(three.battleIndicators, (std::vector<int>{2, -1}));
    EXPECT_EQ(three.battleIndicatorX, (std::vector<double>{7, 9}));
    ASSERT_EQ(three.decals.size(), 1u);
    EXPECT_EQ(three.decals[0]->imName, "nebula.png");
    EXPECT_EQ(three.defaultLocation, -1);
}

TEST_F(Galaxy, TheOverviewCountsItsSolarSystems) {
    maps[0].objects = {{"nebula.png", "0,0"}, {"solar0001.png", "10,10"}, {"solar0002.png", "20,20"}};
    auto galaxy = build();
    ASSERT_EQ(galaxy->allLocations.size(), 2u);
    // Numbers here start at 1 and follow the solar pictures alone: the nebula comes first in the
    // file but takes none.
    EXPECT_EQ(galaxy->allLocations[0]->number, 1);
    EXPECT_EQ(galaxy->allLocations[1]->number, 2);
    EXPECT_EQ(galaxy->defaultLocation, 1);
    EXPECT_EQ(galaxy->number, 0);
    EXPECT_EQ(galaxy->solarSystems.size(), 8u);
    // Eight systems with a block of 1000 numbers each; slots without a placed dock hold null.
    EXPECT_EQ(galaxy->dockLocations.size(), 8000u);
}

TEST_F(Galaxy, MapProperties) {
    // Several properties share one extradata line, split by this literal backslash-delimited word,
    // not by a real line break.
    const std::string sep = "\\newline\\";
    // This assignment replaces the text from SetUp, name included. The gap at ad3 is deliberate:
    // reading stops there, so ad4 is dropped.
    maps[1].extra = "background=space.png\nbackgroundfx=0\nxflip1=1\nscale1=2\nscale2=3\nextradata=name=Home" + sep +
                    "tint=[ 255 , 128,64 ]" + sep + "ad1=News" + sep + "ad2=More" + sep + "ad4=Lost" + sep +
                    "faction3level=25" + sep + "comet.weight=2" + sep + "food=1.5\n";
    maps[1].objects = {{"planet0001.png", "1,2"}, {"tradelane.png", "3,4"}};
    // Two parts only, the second in hexadecimal: 0x10 reads as 16 and the absent third part
    // becomes 0.
    maps[2].extra = "extradata=tint=1,0x10\n";
    auto galaxy = build();
    const SolarSystemDefinition& home = *galaxy->solarSystems[0];
    EXPECT_EQ(home.name, "Home");
    // The value 0 still turns the flip on, while the vertical flip, which has no line, stays off.
    EXPECT_TRUE(home.backgroundFlipX);
    EXPECT_FALSE(home.backgroundFlipY);
    EXPECT_EQ(home.backgroundTint, (std::vector<int>{255, 128, 64}));
    EXPECT_EQ(galaxy->solarSystems[1]->backgroundTint, (std::vector<int>{1, 16, 0}));
    EXPECT_TRUE(galaxy->solarSystems[2]->backgroundTint.empty());
    EXPECT_EQ(home.ads, (std::vector<std::string>{"News", "More"}));
    // The digit in "faction3level" is the index into this list; sides without a line keep 10.
    EXPECT_EQ(home.sideLevels, (std::vector<int>{10, 10, 10, 25, 10, 10, 10, 10}));
    EXPECT_EQ(home.phenomenaSettings->phenomena_definitions.at("comet")->weight, 2);
    EXPECT_TRUE(home.pricing);
    // The mirror only changes the sign of the horizontal scale: scale1=2 with xflip1 gives -2
    // across and 2 down.
    EXPECT_EQ(home.allLocations[0]->scaleX, -2) << "mirrored and scaled";
    EXPECT_EQ(home.allLocations[0]->scaleY, 2);
    EXPECT_EQ(home.tradeLanes[0]->scaleX, 1) << "a lane is never scaled";
}

TEST_F(Galaxy, BattleScenesByNearestIndicator) {
    SpaceMapDefinition empty;
    // Without indicators there is no nearest one, and -1 stands for no scene.
    EXPECT_EQ(empty.getBattleScene(1, 1), -1);
    maps[1].objects = {{"usebattle3.png", "0,10"}, {"usebattle5.png", "10,0"}, {"usebattle7.png", "100,100"}};
    auto galaxy = build();
    // Both (0,10) and (10,0) lie 10 away; the one placed first wins, and "usebattle3" is scene 2.
    EXPECT_EQ(galaxy->solarSystems[0]->getBattleScene(0, 0), 2) << "of two at the same distance, the first";
    EXPECT_EQ(galaxy->solarSystems[0]->getBattleScene(90, 90), 6);
}

TEST_F(Galaxy, DockLocationsAreLinkedToThePlacesOfTheirSystem) {
    // These become docks 0 to 2 at x = 0, 10 and 20; objects pushed afterwards continue at dock 3,
    // so the order of these lines fixes the numbers used below.
    planets(1, 3);
    maps[1].objects.push_back({"jumpgate.png", "50,60"});       // dock 3: a gate to system 4
    maps[1].objects.push_back({"jumpgate.png", "70,80"});       // dock 4: a gate outside the galaxy
    planets(2, 1);                                               // dock 1000 lies past the trade file's end
    maps[4].extra = "extradata=name=Far Reach\n";
    trade[1] = "extradata=name=Port\\newline\\navpoints=16\\newline\\podx=12\n";
    trade[3] = "extradata=name=Gate\\newline\\targetsolarsystem=4\n";
    trade[4] = "extradata=name=Old Gate\\newline\\targetsolarsystem=9\n";
    // Being the highest key, 7 also makes build() write empty records for 0, 2, 5 and 6.
    trade[7] = "extradata=name=Unplaced\n";
    auto galaxy = build();
    const auto& docks = galaxy->dockLocations;
    ASSERT_TRUE(docks[1]);
    EXPECT_TRUE(docks[1]->used);
    EXPECT_EQ(docks[1]->x, 10);
    EXPECT_EQ(docks[1]->solarSystem, galaxy->solarSystems[0]);
    EXPECT_EQ(docks[1]->minimumSkill, 10) << "16 on the skill scale";
    EXPECT_EQ(docks[1]->podX, 400) << "a pod position without both parts takes the default";
    EXPECT_EQ(docks[1]->podY, 300);
    EXPECT_EQ(docks[0]->minimumSkill, 1);
    // The gate's own name from its record, "Gate", is replaced using the name of the target
    // system.
    EXPECT_EQ(docks[3]->name, "Wormhole to Far Reach");
    EXPECT_EQ(docks[4]->name, "Old Gate") << "a gate outside the galaxy keeps its name";
    EXPECT_EQ(docks[7], nullptr) << "described, but placed by no system";
    // Dock 5 has an empty record but no place on the map, so its slot stays null too.
    EXPECT_EQ(docks[5], nullptr);
    ASSERT_TRUE(docks[1000]);
    EXPECT_EQ(docks[1000]->wealth, 0) << "no record read";
    EXPECT_TRUE(docks[1000]->salePricing) << "a placed dock past the end of the trade file still has a market";
}

TEST_F(Galaxy, DeadWorldsBeaconsAndNavigationByDistance) {
    // Push order decides every dock number in this test, so an object inserted in the middle would
    // shift the expectations below.
    planets(1, 3);
    maps[1].objects.push_back({"planet0001.png", "0,0"});        // dock 3: the hub of system 1
    maps[1].objects.push_back({"planet0010.png", "3000,4000"});  // dock 4: a dead world 5000 away
    maps[1].objects.push_back({"planet0046.png", "600,0"});      // dock 5: a beacon
    maps[1].objects.push_back({"planet0044.png", "0,300"});      // dock 6
    planets(2, 13);
    maps[2].objects.push_back({"planet0012.png", "0,0"});        // dock 1013 keeps its record
    planets(2, 25);
    maps[2].objects.push_back({"planet0001.png", "0,0"});        // dock 1025: the hub of system 2
    maps[2].objects.push_back({"planet0043.png", "1500,0"});     // dock 1026
    // Both flags are set on the beacon so that the checks below can show that being a beacon
    // overrides its record.
    trade[5] = "extradata=deadspace=1\\newline\\fringeplanet=1\n";
    auto galaxy = build();
    const auto& docks = galaxy->dockLocations;

    const DockLocationDefinition& dead = *docks[4];
    EXPECT_TRUE(dead.dead);
    EXPECT_TRUE(dead.deadSpace);
    // The replacement world is chosen from 12 to 23, so the test checks the range, not one number.
    EXPECT_GE(dead.overrideWorldNumber, 12);
    EXPECT_LE(dead.overrideWorldNumber, 23);
    EXPECT_EQ(dead.resetSkill, 1);
    // 5000 / 3000 x 10 is 16.67, cut to 16.
    EXPECT_EQ(dead.minimumSkill, 16) << "5000 / 3000 x 10 from dock 3";

    const DockLocationDefinition& beacon = *docks[5];
    EXPECT_TRUE(beacon.beacon);
    EXPECT_FALSE(beacon.dead);
    EXPECT_FALSE(beacon.deadSpace);
    EXPECT_FALSE(beacon.fringePlanet);
    EXPECT_EQ(beacon.resetSkill, 2);
    // 600 / 3000 x 10 gives 2, measured from the hub at dock 3.
    EXPECT_EQ(beacon.minimumSkill, 2);

    EXPECT_EQ(docks[6]->overrideWorldNumber, 20);
    EXPECT_EQ(docks[6]->minimumSkill, 1);
    EXPECT_FALSE(docks[1013]->dead);
    EXPECT_EQ(docks[1013]->overrideWorldNumber, -1);
    // 1500 / 3000 x 10 gives 5, added to the base of 13.
    EXPECT_EQ(docks[1026]->minimumSkill, 18) << "1500 from dock 1025, on system 2's base of 13";

    // The first galaxy is still held, so the reference dead remains valid for the comparison.
    auto again = build();
    EXPECT_EQ(again->dockLocations[4]->overrideWorldNumber, dead.overrideWorldNumber) << "the same on every start";
}

TEST(GalaxyNumbers, NavigationLevelsOnTheSkillScale) {
    // The pairs fit five eighths of the input, cut to a whole number and never below 1: 4 gives
    // 2.5 and so 2, 100 gives 62.5 and so 62, and 0 is lifted to 1.
    const int levels[][2] = {{0, 1}, {2, 1}, {4, 2}, {10, 6}, {16, 10}, {100, 62}};
    for (const auto& l : levels) EXPECT_EQ(GalaxyDefinition::transformNavigationLevel(l[0]), l[1]) << l[0];
    EXPECT_FALSE(GalaxyDefinition::killDocked(3));
    EXPECT_EQ(SpaceMapDefinition::battleNumberOf("usebattle1.png"), 0);
}

TEST(GalaxyFiles, WithoutDataFilesTheWorldIsEmpty) {
    core::TraceCapture quiet;
    support::DataFolder data;
    support::runningWorld();
    auto world = WorldDefinition::create();
    ASSERT_EQ(world->galaxies.size(), 1u);
    const auto& docks = world->galaxies[0]->dockLocations;
    // The slots exist even without data, but each is null, so code that walks the docks must test
    // every entry.
    EXPECT_TRUE(std::all_of(docks.begin(), docks.end(), [](const auto& d) { return d == nullptr; }));
    EXPECT_TRUE(quiet.contains("Problem with galaxy definition: no record 0"));
}
