// The player's hold and stores, experience and levels, wanted levels, hostile docks and honor.

#include <gtest/gtest.h>

#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/BridgeItemArmorUp.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"
#include "src/definitions/ItemWorld.h"
#include "src/support/RunningWorld.h"

using definitions::character::PlayerDefinition;
using definitions::commodity::CommodityDefinition;

namespace {

// Builds a lot for adding or removing. Removal goes by the name and a separate count, so those
// calls pass an amount of 0.
std::shared_ptr<CommodityDefinition> lot(const std::string& name, int amount, int paidPrice = 0, bool infected = false) {
    auto c = std::make_shared<CommodityDefinition>();
    c->name = name;
    c->amount = amount;
    c->paidPrice = paidPrice;
    c->infected = infected;
    return c;
}

// A player flying a ship with the given hold.
PlayerDefinition& playerWithHold(int cargoSpace) {
    auto& player = *support::runningWorld()->player;
    auto ship = definitions::ship::ShipDefinition::create();
    ship->cargoSpace = cargoSpace;
    player.ships = {ship};
    return player;
}

// The player on a solar-system map (0: the overview) whose panels are all closed.
std::shared_ptr<scenes::GalaxyScene> onMap(PlayerDefinition& player, int worldNumber) {
    // Makes the map the updating scene and runs one wanted-level step so that the player works
    // with it. That step also lowers levels above 0, so a test that needs exact levels sets them
    // after this call.
    auto map = scenes::GalaxyScene::create();
    map->worldNumber = worldNumber;
    map->solarSystem = worldNumber != 0;
    // Puts the map's clock well past its last panel change, since a panel opened on the current
    // tick would hold back the decay of wanted levels.
    map->ticks = 100;
    qor::Machine::currentlyUpdatingScene = map;
    player.updateWantedLevels();
    return map;
}

// Resets the shared scene pointer after each test, so that no map reaches the next one.
class PlayerProgress : public ::testing::Test {
protected:
    void TearDown() override { qor::Machine::currentlyUpdatingScene = nullptr; }
};

}  // namespace

// Follows one hold through adding, cutting, refusing and removing. Later counts build on earlier
// steps, so changing one amount shifts the expectations below it.
TEST_F(PlayerProgress, TheHoldTakesWhatFitsAndMergesByName) {
    auto& player = playerWithHold(20);
    player.addCommodity(lot("Ore", 4, 30));
    // Price and infection differ from the lot already held, to show which side wins: 4 + 3 makes 7
    // units, the price stays 30 instead of 99, and the infection spreads to the whole lot.
    auto more = lot("Ore", 3, 99, true);
    player.addCommodity(more);
    ASSERT_EQ(player.commodities.size(), 1u);
    EXPECT_EQ(player.commodities[0]->amount, 7);
    EXPECT_EQ(player.commodities[0]->paidPrice, 30) << "the old price stays";
    EXPECT_TRUE(player.commodities[0]->infected) << "the plague of the new units";
    EXPECT_NE(player.commodities[0], more) << "the caller's lot never enters the hold";

    player.addCommodity(lot("Gas", 8));
    // The hold has 20 - 7 - 8 = 5 units free, so the offer of 10 is cut to 5. The cut is written
    // into the caller's own lot, which tells the caller how much was taken.
    auto offer = lot("Food", 10);
    player.addCommodity(offer);
    EXPECT_EQ(offer->amount, 5) << "cut to the free space";
    EXPECT_EQ(player.getCargo(), 20);

    auto refused = lot("Water", 3);
    player.addCommodity(refused);
    // With 20 units in a hold of 10 the free space is -10. A cut to that number would give the lot
    // a negative amount, so a hold without space must leave it untouched.
    player.ships[0]->cargoSpace = 10;  // overfull: the free space is below 0
    player.addCommodity(refused);
    EXPECT_EQ(refused->amount, 3) << "a full hold changes neither the cargo nor the lot";
    EXPECT_EQ(player.commodityCount("Water"), 0);

    // Asking for all 5 units of food, or for 9 of the 8 units of gas, succeeds and removes the
    // lot. The third call finds no gas and returns false, leaving only the ore.
    EXPECT_TRUE(player.removeCommodity(lot("Food", 0), 5)) << "exactly all";
    EXPECT_TRUE(player.removeCommodity(lot("Gas", 0), 9)) << "more than all";
    EXPECT_FALSE(player.removeCommodity(lot("Gas", 0), 1));
    EXPECT_EQ(player.commodities.size(), 1u);
    // An empty ship slot adds no cargo space and must not be followed as a pointer.
    player.ships = {nullptr};
    EXPECT_EQ(player.getCargoSpace(), 0);
}

// Lots are tried in the order held, with one draw each, and the first one hit ends the search. At
// most one lot shrinks per call.
TEST_F(PlayerProgress, ARandomLossHitsTheFirstLotWhoseDrawIsBelowAHalf) {
    auto& player = playerWithHold(50);
    player.addCommodity(lot("Ore", 10));
    player.addCommodity(lot("Gas", 10));
    // Ore is spared (0.7), Gas hit (0.2), and loses randInt2(5) + 1 = 5 units.
    core::PlainRandom::script({0.7, 0.2, 1.0});
    player.removeRandomCommodity();
    EXPECT_EQ(player.commodityCount("Ore"), 10);
    EXPECT_EQ(player.commodityCount("Gas"), 5);
    // A draw of exactly 0.5 already spares the ore, and 0.9 spares the gas, so the cargo stays at
    // 10 + 5 = 15.
    core::PlainRandom::script({0.5, 0.9});
    player.removeRandomCommodity();
    EXPECT_EQ(player.getCargo(), 15);
}

// A bridge device is looked for both in the stores and on the ship's bridge. The stored shield
// goes from 1 use to 3, the fitted armor device from 1 to 2, and neither adds an entry to the
// stores.
TEST_F(PlayerProgress, ABridgeDeviceOfAKindHeldAddsItsUses) {
    items_test::ItemWorld world;
    world.build(items_test::standardItems());
    auto& player = playerWithHold(10);
    auto stored = definitions::item::BridgeItemShield::create();
    auto fitted = definitions::item::BridgeItemArmorUp::create();
    player.items = {stored};
    player.ships[0]->bridge = {fitted};

    auto shield = definitions::item::BridgeItemShield::create();
    shield->quantity = 2;
    player.addItem(shield);
    player.addItem(definitions::item::BridgeItemArmorUp::create());
    EXPECT_EQ(stored->quantity, 3);
    EXPECT_EQ(fitted->quantity, 2);
    EXPECT_EQ(player.items.size(), 1u);

    auto engine = definitions::item::EngineDefinition::create();
    player.addItem(engine);
    player.addItem(definitions::item::EngineDefinition::create());
    EXPECT_EQ(player.items.size(), 3u) << "other items are always stored";
    player.removeItem(engine);
    // Removing an item that is already gone changes nothing, so the count falls from 3 to 2 only
    // once.
    player.removeItem(engine);
    EXPECT_EQ(player.items.size(), 2u);
}

// The curve gives the total experience at which a level is completed: level 1 ends at 1000 and
// level 2 at 3000, so level 3 begins at 3000.
TEST_F(PlayerProgress, ExperienceFollowsTheCurveAndNeverLosesALevel) {
    PlayerDefinition player;
    const std::pair<int, int> curve[] = {{0, 0},      {1, 1000},   {2, 3000},   {3, 7000},   {7, 41000},
                                         {10, 86000}, {14, 175000}, {19, 336000}, {20, 375000}};
    for (const auto& [n, t] : curve) EXPECT_EQ(player.experienceForLevel(n), t) << n;

    // Progress is the share of the current level's span: 999 of 1000 is 0.999. One more point
    // reaches level 2, and the share starts again at 0.
    player.addExperience(999);
    EXPECT_EQ(player.level, 1);
    EXPECT_DOUBLE_EQ(player.progressToNextLevel(), 0.999);
    player.addExperience(1);
    EXPECT_EQ(player.level, 2);
    EXPECT_EQ(player.freeSkillPoints, 5);
    EXPECT_TRUE(player.doLevelUpDisplay);
    EXPECT_DOUBLE_EQ(player.progressToNextLevel(), 0);

    PlayerDefinition jump;
    // A single gain can pass several levels, each bringing 5 skill points: 3000 goes from level 1
    // to 3 and gives 10.
    jump.addExperience(3000);
    EXPECT_EQ(jump.level, 3);
    EXPECT_EQ(jump.freeSkillPoints, 10);
    // Setting the field directly leaves the level at 3. Then 8000 - 5000 lands exactly on 3000,
    // the least experience of that level, so the level holds.
    jump.experience = 8000;
    jump.addExperience(-5000);
    EXPECT_EQ(jump.experience, 3000) << "the start of level 3";
    EXPECT_EQ(jump.level, 3);
}

TEST_F(PlayerProgress, WantedLevelsQuantizeClampAndStayInTheirSystem) {
    auto& player = *support::runningWorld()->player;
    // Above 0 the step is level / 6000 rounded down, plus 1, and at most 5. So 5999 gives 1, 6000
    // gives 2, and 30000 would give 6 but is held at 5.
    const std::pair<int, int> steps[] = {{0, 0}, {1, 1}, {5999, 1}, {6000, 2}, {23999, 4}, {24000, 5}, {30000, 5}};
    for (const auto& [level, quantized] : steps) {
        player.wantedLevels[0] = level;
        EXPECT_EQ(player.quantizeWantedLevel(), quantized) << level;
    }
    player.wantedLevels[0] = 0;

    onMap(player, 0);
    player.modifyWantedLevel(500);
    EXPECT_EQ(player.getWantedLevel(), 0) << "the overview has none";
    EXPECT_EQ(player.wantedLevels, (std::vector<int>{0, 0, 0, 0}));

    onMap(player, 2);
    // System 2 is stored at index 1. The sum is held between 0 and 30000: 40000 stops at 30000,
    // and taking 50000 from that stops at 0.
    player.modifyWantedLevel(40000);
    EXPECT_EQ(player.wantedLevels[1], 30000);
    EXPECT_EQ(player.quantizeWantedLevel(), 5);
    player.modifyWantedLevel(-50000);
    EXPECT_EQ(player.wantedLevels[1], 0);

    onMap(player, 6);
    // System 6 is written at index 5, so the list of 4 grows to 6.
    player.modifyWantedLevel(700);
    EXPECT_EQ(player.wantedLevels.size(), 6u) << "a system past 4 grows the list";
    EXPECT_EQ(player.getWantedLevel(), 0) << "but reads nothing";
}

TEST_F(PlayerProgress, WantedLevelsDecayOnTheOpenMapAndClearingPacifiesEveryShip) {
    auto& player = *support::runningWorld()->player;
    auto map = onMap(player, 1);
    auto dock = std::make_shared<definitions::world::DockLocationDefinition>();
    dock->number = 12;
    player.addAggressivePlanet(dock);
    // One update lowers each system's level by 1, not only that of the system shown, and a level
    // of 0 stays there. System 1 thus reaches 0 on the second update, which also ends the
    // hostility of its dock.
    player.wantedLevels = {2, 0, 5, 0};
    EXPECT_TRUE(player.isPlanetAggressive(dock));

    player.updateWantedLevels();
    EXPECT_EQ(player.wantedLevels, (std::vector<int>{1, 0, 4, 0}));
    EXPECT_TRUE(player.isPlanetAggressive(dock));
    player.updateWantedLevels();
    EXPECT_FALSE(player.isPlanetAggressive(dock)) << "forgotten once the system's level is 0";

    // A panel change on the current tick pauses the decay, so the third system stays at the 3
    // reached after two updates.
    map->changedLayeTicks = map->ticks;  // a panel just opened over the map
    player.updateWantedLevels();
    EXPECT_EQ(player.wantedLevels[2], 3);

    // The icon is never handed to the map, yet the clearing reaches it: creating it while the map
    // is the updating scene is enough.
    auto ship = galaxy::NpcShipIcon::create();
    ship->character = definitions::character::CharacterDefinition::create();
    ship->chasingPlayer = true;
    // The argument is an index into the list, so 2 means the third system. The ships on the map
    // shown, that of system 1, are pacified all the same.
    player.clearWantedLevel(2);
    EXPECT_EQ(player.wantedLevels[2], 0);
    EXPECT_TRUE(ship->character->pacified);
    EXPECT_FALSE(ship->chasingPlayer);

    const auto far = onMap(player, 7);
    EXPECT_FALSE(player.isPlanetAggressive(dock));
    // System 7 is kept at index 6, so the outer list grows to 7.
    player.addAggressivePlanet(dock);
    EXPECT_TRUE(player.isPlanetAggressive(dock)) << "a system past the fourth keeps its hostile docks too";
    ASSERT_EQ(player.aggressivePlanets->size(), 7u);
    EXPECT_TRUE((*player.aggressivePlanets)[4].empty()) << "the lists between stay empty";
}

TEST_F(PlayerProgress, HonorGainsDiminishAndStayWithinBounds) {
    PlayerDefinition player;
    // The results fit a gain scaled by 1 - honor / 1000: at 50, 100 × 0.95 = 95 is added, and at
    // 1000 nothing is left to gain.
    EXPECT_EQ(player.addHonor(100), 95);
    EXPECT_DOUBLE_EQ(player.honor, 145);
    player.honor = 1000;
    EXPECT_EQ(player.addHonor(100), 0);
    player.honor = 50;
    // The return value is the change really made: only 50 of the 80 can be taken before honor
    // reaches 0.
    EXPECT_EQ(player.removeHonor(80), -50);
    EXPECT_DOUBLE_EQ(player.honor, 0);
    EXPECT_EQ(player.honorForShipLevel(3), 7);
    EXPECT_EQ(player.honorForShipLevel(4), 10);
}
