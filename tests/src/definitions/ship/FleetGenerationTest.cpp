// Random fleets and gear: the hull drawn for a level, the split of a level into a fleet,
// escorts and occupation hulls, and the bays and guns fitted for a level.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/PlainRandom.h"
#include "definitions/item/SpecialWeapon.h"
#include "definitions/item/Weapon.h"
#include "definitions/ship/ShipDefinitionColossus.h"
#include "definitions/ship/ShipDefinitionLargeSupport.h"
#include "definitions/ship/ShipDefinitionScout.h"
#include "definitions/ship/ShipDefinitionSupport.h"
#include "src/definitions/ItemWorld.h"
#include "support/Draws.h"

using definitions::ship::ShipDefinition;
using items_test::ItemWorld;
using items_test::shipRecord;

namespace {

namespace item = definitions::item;
namespace ship = definitions::ship;

// A draw that picks the last template of positive weight.
constexpr double LAST = 0.99999;
// Any draw, where the outcome does not depend on it (the one gun kind of the item file).
constexpr double ANY = 0.5;
constexpr double ESCORT = 0.1;     // a pass that draws an escort
constexpr double NO_ESCORT = 0.9;  // a pass that does not

// 32 hulls without engines or slots (so that a ship costs exactly two draws: its hull and
// its gun kind), hull p of spawn level 2p.
std::string evenHulls() {
    std::string file;
    for (int p = 0; p < 32; ++p) file += shipRecord("Escape", {{"spawnLevel", std::to_string(2 * p)}});
    return file;
}

std::vector<int> numbers(const std::vector<ShipDefinition::Ptr>& fleet) {
    std::vector<int> out;
    for (const auto& s : fleet) out.push_back(s ? s->templateNumber : -1);
    return out;
}

bool isEscort(int position) {
    return std::find(ShipDefinition::ESCORTS.begin(), ShipDefinition::ESCORTS.end(), position) !=
           ShipDefinition::ESCORTS.end();
}

class Fleets : public ::testing::Test {
protected:
    ItemWorld world;
    void build(const std::string& ships, std::vector<std::string> pictures = {}) {
        // Two gun kinds, so that a ship's guns could differ.
        world.build(items_test::standardItems(items_test::itemRecord("Auto Laser", "AutoLaser", {{"weaponsLevel", "4"}})),
                    ships, std::move(pictures));
    }
};

}  // namespace

TEST(FleetsWithoutAWorld, NothingIsMade) {
    EXPECT_EQ(ShipDefinition::generateShipForLevel(10), nullptr);
    core::PlainRandom::script({ESCORT, NO_ESCORT, ESCORT});
    EXPECT_EQ(numbers(ShipDefinition::generateShipsForLevel(10)), (std::vector<int>{-1, -1, -1})) << "empty entries";
}

TEST_F(Fleets, TheLevelPicksTheHull) {
    build(evenHulls());
    struct Case {
        int level;
        std::vector<double> draws;
        int hull;
    } cases[] = {
        {0, {ANY}, 0},                 // level 0: the first hull, undrawn
        {11, {LAST, ANY}, 5},          // the strongest hull not above the level
        {125, {ANY, ANY}, 21},         // beyond twice every spawn level: the strongest
        {46, {LAST, 0, ANY}, 0},       // the escape pod (23, spawn level 46) is drawn again
    };
    for (const auto& c : cases) {
        core::PlainRandom::script(c.draws);
        const auto s = ShipDefinition::generateShipForLevel(c.level);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->templateNumber, c.hull) << c.level;
    }
}

TEST_F(Fleets, ALevelSplitsIntoLesserShipsOnlyAboveTen) {
    build(evenHulls());
    struct Case {
        int level;
        std::vector<double> draws;
        std::vector<int> fleet;  // hull positions, the main ship first
    } cases[] = {
        // 44: the first pass splits off 11; 33 / 4 gives 8, so no later pass splits again.
        {44, {NO_ESCORT, LAST, ANY, NO_ESCORT, NO_ESCORT, LAST, ANY}, {16, 5}},
        // 40: no pass ever splits (40 / 4 gives 10).
        {40, {NO_ESCORT, NO_ESCORT, NO_ESCORT, LAST, ANY}, {20}},
        // 100: 25, 18 and 14 split off, the main ship keeps 43.
        {100, {NO_ESCORT, LAST, ANY, NO_ESCORT, LAST, ANY, NO_ESCORT, LAST, ANY, LAST, ANY}, {21, 12, 9, 7}},
        // Escorts split nothing off: the main ship keeps the whole level.
        {44,
         {ESCORT, support::drawForIndex(0, 10), ANY, ESCORT, support::drawForIndex(9, 10), ANY, ESCORT,
          support::drawForIndex(1, 10), ANY, LAST, ANY},
         {22, 24, 27, 16}},
    };
    for (const auto& c : cases) {
        core::PlainRandom::script(c.draws);
        EXPECT_EQ(numbers(ShipDefinition::generateShipsForLevel(c.level)), c.fleet) << c.level;
    }
}

TEST_F(Fleets, TheEscapePodAndSecondaryHullsAreNeverTheMainShip) {
    // Hulls 7 and 8 (secondary) and 23 (the escape pod) are in reach of level 4, as are
    // the others.
    const auto hulls = [](const char* others) {
        std::string file;
        for (int p = 0; p < 32; ++p) {
            const bool barred = p == 23 || p == 7 || p == 8;
            file += shipRecord(p == 7 || p == 8 ? "Loot" : "Escape", {{"spawnLevel", barred ? "4" : others}});
        }
        return file;
    };
    build(hulls("2"));
    core::PlainRandom::seed(3);
    for (int i = 0; i < 50; ++i) {
        const int drawn = ShipDefinition::generateShipForLevel(4)->templateNumber;
        EXPECT_TRUE(drawn != 23 && drawn != 7 && drawn != 8) << drawn;
    }

    // Only barred hulls in reach: after a thousand draws the first hull stands in.
    world.write("ships.dat", hulls("10"));
    ShipDefinition::load();
    EXPECT_EQ(ShipDefinition::generateShipForLevel(5)->templateNumber, 0);
    core::PlainRandom::script({ANY});
    EXPECT_EQ(ShipDefinition::generateShipForLevel(3)->templateNumber, 0) << "below every spawn level: no weight at all";
}

TEST_F(Fleets, EscortsAndOccupationHullsComeFromTheEscortList) {
    // Every hull far below the level (so the main ship is the strongest, 21); only escorts
    // 16 and 24 have a galaxy picture.
    std::string file;
    for (int p = 0; p < 32; ++p) file += shipRecord(p == 16 ? "LargeSupport" : "Escape", {{"spawnLevel", "1"}});
    build(file, {"galaxyplayer-17.png", "galaxyplayer-25.png"});
    core::PlainRandom::seed(11);
    std::set<int> escorts;
    for (int i = 0; i < 40; ++i) {
        const auto escort = ShipDefinition::generateShipForLevel(ShipDefinition::ESCORT_LEVEL);
        EXPECT_TRUE(isEscort(escort->templateNumber)) << escort->templateNumber;
        escorts.insert(escort->templateNumber);

        const auto fleet = numbers(ShipDefinition::generateOccupationShipsForLevel(30));
        const auto occupation = std::find(fleet.begin(), fleet.end(), 21) - fleet.begin();
        EXPECT_GE(occupation, 3);
        EXPECT_LE(occupation, 5);
        for (auto p = fleet.begin(); p != fleet.begin() + occupation; ++p) EXPECT_TRUE(*p == 16 || *p == 24) << *p;
    }
    EXPECT_GT(escorts.size(), 5u);
}

TEST_F(Fleets, OccupationHullsNeedAGalaxyPicture) {
    build(evenHulls());
    core::PlainRandom::script({NO_ESCORT, NO_ESCORT, NO_ESCORT, LAST, ANY, ANY});
    const auto fleet = ShipDefinition::generateOccupationShipsForLevel(20);
    EXPECT_EQ(numbers(fleet), std::vector<int>{10}) << "no escort hull has its picture: the draws give up";
}

TEST_F(Fleets, BaysByTheHullsSlotsAndGunsOfOneKind) {
    build("");
    struct Case {
        ShipDefinition::Ptr hull;
        int least, most;
    } cases[] = {
        {ship::ShipDefinitionColossus::create(), 4, 6},
        {ship::ShipDefinitionScout::create(), 2, 3},
        {ship::ShipDefinitionLargeSupport::create(), 2, 2},
        {ship::ShipDefinitionSupport::create(), 0, 0},
    };
    core::PlainRandom::seed(5);
    for (const auto& c : cases) {
        std::set<int> counts;
        for (int i = 0; i < 60; ++i) {
            auto hull = c.hull->copyForNewShip();
            ShipDefinition::generateWeaponsForShip(*hull, 10);
            const auto bays = std::count_if(hull->specialWeapons.begin(), hull->specialWeapons.end(), [](const auto& b) {
                return std::dynamic_pointer_cast<item::SpecialWeapon>(b) != nullptr;
            });
            counts.insert(static_cast<int>(bays));
            EXPECT_EQ(hull->bridge, ShipDefinition::ItemList(hull->getBridgeSlots())) << "the bridge stays empty";
        }
        EXPECT_EQ(*counts.begin(), c.least) << c.hull->group;
        EXPECT_EQ(*counts.rbegin(), c.most) << c.hull->group;
    }

    auto tender = ship::ShipDefinitionSupport::create();
    ShipDefinition::generateWeaponsForShip(*tender, 30);
    ASSERT_EQ(tender->weapons.size(), 2u);
    ASSERT_TRUE(tender->weapons[0] && tender->weapons[1]);
    EXPECT_NE(tender->weapons[0], tender->weapons[1]);
    EXPECT_EQ(&tender->weapons[0]->getClass(), &tender->weapons[1]->getClass());
}
