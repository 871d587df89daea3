// The player's record: a new player, a profile read before the world exists and repaired,
// the saved profile read back, and the start of a game from a profile.

#include <gtest/gtest.h>

#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/SpecialWeaponMissileBay.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "qor/Machine.h"
#include "platform/Files.h"
#include "qor/json/JSON.h"
#include "scenes/DialogScene.h"
#include "scenes/GalaxyScene.h"
#include "src/definitions/character/PlayerWorld.h"

using definitions::character::PlayerDefinition;

namespace {

// Sends a player through the saved text and back. The copy shares no object with the original, so
// lots and quests inside it can't be compared by pointer. Callers must check the result for null
// before using it.
std::shared_ptr<PlayerDefinition> readBack(const std::shared_ptr<PlayerDefinition>& player) {
    return qor::json::JSON::decode(qor::json::JSON::encode(core::Dynamic(player))).as<PlayerDefinition>();
}

}  // namespace

// Checks the state a game starts from. The ASSERT lines guard the indexing after them: a missing
// ship or slot ends the test there instead of reading past a list.
TEST(PlayerRecord, ANewPlayerStartsWithTheStartShipAndItsTwoBays) {
    items_test::ItemWorld world;
    player_test::build(world);
    const auto& player = *base::WorldData::_singleton->player;
    EXPECT_EQ(player.money, 5000);
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.skills, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(player.honor, 50);
    EXPECT_EQ(player.currentWorld, 1);
    EXPECT_EQ(player.currentPlanet, 3);
    EXPECT_EQ(player.id.size(), 16u);
    EXPECT_EQ(player.name, player.portraitName);
    ASSERT_EQ(player.ships.size(), 1u);
    const auto& ship = *player.ships.front();
    EXPECT_EQ(ship.templateNumber, PlayerDefinition::START_SHIP);
    // An unarmed slot is kept in the list as null. The second bound lets a ship with fewer than
    // three weapon slots pass without reading past the end.
    for (std::size_t i = 0; i < 3 && i < ship.weapons.size(); ++i) EXPECT_FALSE(ship.weapons[i]) << i;
    ASSERT_GE(ship.specialWeapons.size(), 2u);
    // The order of the bays matters: lasers in slot 0, missiles in slot 1.
    EXPECT_TRUE(std::dynamic_pointer_cast<definitions::item::SpecialWeaponLaserBay>(ship.specialWeapons[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<definitions::item::SpecialWeaponMissileBay>(ship.specialWeapons[1]));
    ASSERT_FALSE(ship.engines.empty());
    ASSERT_TRUE(ship.engines[0]);
    EXPECT_DOUBLE_EQ(core::getField(*ship.engines[0], "mapSpeed").asNumber(), 1)
        << "the engine flies at its template's speed from the start, not only after a reload";
    // An entry of 1.0 means unlocked, while a fraction is an unlocking still under way. Comparing
    // with exactly 1.0 therefore leaves out partly unlocked destinations.
    int unlocked = 0;
    for (double entry : player.planetsUnlocked[0]) unlocked += entry == 1.0;
    EXPECT_EQ(unlocked, 16);
    EXPECT_EQ(player.planetsUnlocked[0][3], 1.0) << "planet number 4 is index 3";
    EXPECT_EQ(player.planetsUnlocked[3], (std::vector<double>{0, 0, 0, 1}));
    EXPECT_EQ(player.miningProgress.size(), 5u);
}

// Load fills each short list from its first missing entry on and leaves the entries already there
// alone, so an old profile keeps its progress.
TEST(PlayerRecord, AProfileReadBeforeTheWorldIsRepairedByLoad) {
    // Without a world the player gets its plain values and an id, but no ship.
    auto early = PlayerDefinition::create();
    EXPECT_DOUBLE_EQ(early->honor, 50);
    EXPECT_EQ(early->id.size(), 16u);
    EXPECT_TRUE(early->ships.empty());

    // A profile of an older game: short lists, some missing.
    early->skills = {4, 2};
    // An empty list is filled completely, giving four zeros, whereas the skills {4, 2} only gain
    // their last two entries and become {4, 2, 1, 1}.
    early->wantedLevels = {};
    early->factionAffiliation = {0.1};
    early->factionAggressive = {true};
    // Only the outer list is completed, here from one system to four. The list inside keeps its
    // two entries, so code reading a loaded profile can't count on an entry for every planet.
    early->planetsUnlocked = {{1, 1}};
    early->miningProgress = {{0, 5}};
    early->load();
    EXPECT_EQ(early->skills, (std::vector<int>{4, 2, 1, 1}));
    EXPECT_EQ(early->wantedLevels, (std::vector<int>{0, 0, 0, 0}));
    ASSERT_EQ(early->factionAffiliation.size(), 9u);
    EXPECT_DOUBLE_EQ(early->factionAffiliation[0], 0.1);
    EXPECT_DOUBLE_EQ(early->factionAffiliation[1], 0.2);
    EXPECT_EQ(early->factionAggressive, (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
    ASSERT_EQ(early->planetsUnlocked.size(), 4u);
    EXPECT_EQ(early->planetsUnlocked[0], (std::vector<double>{1, 1}));
    // Compared with a newly built player, so the expectation follows the defaults when they
    // change.
    EXPECT_EQ(early->planetsUnlocked[3], PlayerDefinition().planetsUnlocked[3]);
    EXPECT_EQ(early->miningProgress.size(), 5u);
    EXPECT_EQ(early->miningProgress[0], (std::vector<int>{0, 5}));
}

// The names given by getFields decide what a save holds. Adding, removing or reordering fields at
// either end shows up in the count or in the first and last name.
TEST(PlayerRecord, TheProfileSavesItsFortyTwoFieldsAndNothingElse) {
    items_test::ItemWorld world;
    player_test::build(world);
    auto& player = *base::WorldData::_singleton->player;
    ASSERT_EQ(player.getFields().size(), 42u);
    EXPECT_EQ(player.getFields().front(), "items");
    EXPECT_EQ(player.getFields().back(), "noteriety");

    // The values differ from a new player's, such as level 6 instead of 1 and honor 77.5 instead
    // of 50. A field lost on the way would otherwise come back as its default and pass unnoticed.
    auto lot = std::make_shared<definitions::commodity::CommodityDefinition>();
    lot->name = "Ore";
    lot->amount = 7;
    player.commodities = {lot};
    auto quest = std::make_shared<definitions::quest::QuestDefinition>();
    quest->templateNumber = 4;
    player.quests = {quest};
    player.level = 6;
    player.experience = 31000;
    player.freeSkillPoints = 3;
    player.currentWorld = 2;
    player.currentPlanet = 17;
    player.wantedLevels = {0, 900, 0, 0};
    player.addAggressivePlanet(std::make_shared<definitions::world::DockLocationDefinition>());
    player.factionAggressive[4] = true;
    player.autoRepair = player.doneIntro = player.freeTrade = player.campaign_completed = true;
    player.character = "derader";
    player.act = 2;
    player.lootProfit = 10;
    player.tradingProfit = 20;
    player.battlesWon = 3;
    player.battlesLost = 4;
    player.battlesFled = 5;
    player.lootTraded = 6;
    player.finishedQuests = {1, 2};
    player.unlockingDestinationData = "0/40/2000/1";
    player.beingSabotaged = player.pirating = true;
    player.nextSabotageEvent = 31000;
    player.sabotageEventsSoFar = 2;
    player.sabotagedEnginesTimer = 90;
    player.bountyHunterFreePasses = 1;
    player.honor = 77.5;
    player.noteriety = 12;
    player.startMining(0, 2);
    // Not saved.
    player.doLevelUpDisplay = player.galfordOpen = true;
    // Gives the original a plague history, so that finding none on the copy proves it was left out
    // of the save. A null dock is accepted here.
    player.addPlagueRecord(nullptr, "food", true, false);
    player.unlockAge = 5;

    const auto copy = readBack(base::WorldData::_singleton->player);
    ASSERT_TRUE(copy);
    // Comparing the encoded text of each field covers numbers, lists and nested objects alike, and
    // the field name in the message tells which one differs.
    for (const auto& field : player.getFields())
        EXPECT_EQ(qor::json::JSON::encode(core::getField(*copy, field)), qor::json::JSON::encode(core::getField(player, field)))
            << field;
    EXPECT_FALSE(copy->plagueHistory);
    EXPECT_FALSE(copy->galaxyScene.lock());
    EXPECT_FALSE(copy->doLevelUpDisplay);
    EXPECT_FALSE(copy->galfordOpen);
    EXPECT_EQ(copy->unlockAge, 0);
}

// Starting a game makes the given player the world's player, pushes the maps and takes up a saved
// unlocking from the fraction reached.
TEST(PlayerRecord, RunGameOpensTheMapsWhereThePlayerStandsAndResumesTheUnlocking) {
    items_test::ItemWorld world;
    player_test::build(world);
    auto machine = qor::Machine::create(960, 600);
    // This scene takes index 0 of the stack, so the scenes pushed by runGame begin at index 1.
    machine->pushScene(scenes::GameScene::create());
    auto player = PlayerDefinition::create();
    player->currentWorld = 3;
    player->currentPlanet = 12;
    // The list must reach index 40 before the fraction can be stored there. With 0.5 done of a
    // length of 2000 ticks, the unlocking resumes at 1000.
    player->planetsUnlocked[0].resize(41);
    player->planetsUnlocked[0][40] = 0.5;
    player->unlockingDestinationData = "0/40/2000/1";

    // Passing true adds the intro dialog on top of the two maps: 1 scene before, plus 2 maps, plus
    // 1 dialog, makes 4.
    player->runGame(true);
    EXPECT_EQ(base::WorldData::_singleton->player, player);
    EXPECT_EQ(player->unlockAge, 2000);
    EXPECT_EQ(player->unlockProgress, 1000);
    ASSERT_EQ(machine->scenes.size(), 4u);
    const auto overview = std::dynamic_pointer_cast<scenes::GalaxyScene>(machine->scenes[1]);
    const auto system = std::dynamic_pointer_cast<scenes::GalaxyScene>(machine->scenes[2]);
    const auto intro = std::dynamic_pointer_cast<scenes::DialogScene>(machine->scenes[3]);
    // A cast gives null for a scene of another type, so this also checks the order in which the
    // scenes were pushed.
    ASSERT_TRUE(overview && system && intro);
    // The overview stands on the number of the current system, 3, and the system map on the
    // current planet, 12.
    EXPECT_EQ(overview->defaultPlanetNumber, 3);
    EXPECT_FALSE(overview->solarSystem);
    EXPECT_EQ(system->defaultPlanetNumber, 12);
    EXPECT_EQ(system->worldNumber, 3);
    EXPECT_TRUE(system->solarSystem);
    EXPECT_EQ(intro->dialogFile, "dialog_derader.dat");

    // World 0 means the player is on the overview itself, so no system map follows it and the
    // stack grows from 4 to 5.
    player->currentWorld = 0;
    player->runGame();
    EXPECT_EQ(machine->scenes.size(), 5u) << "one map on the overview, no dialog";
}

// Runs on the game's own data folder instead of a built test world, so it checks bounds such as a
// hold of at least 20 rather than exact values.
TEST(RealPlayer, TheGameStartsWithACheapTraderAndItsTwoBays) {
    // The folder has to be set before the world is first asked for below.
    platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
    base::WorldData::loadDone = true;
    const auto& player = *base::WorldData::getSingleton()->player;
    ASSERT_EQ(player.ships.size(), 1u);
    EXPECT_GE(player.getCargoSpace(), 20);
    ASSERT_GE(player.ships[0]->specialWeapons.size(), 2u);
    EXPECT_TRUE(player.ships[0]->specialWeapons[0]);
    EXPECT_TRUE(player.ships[0]->specialWeapons[1]);
    EXPECT_FALSE(player.portraitName.empty());
    // The data folder is shared by the whole test program, so it is put back for the tests that
    // follow.
    platform::Files::reset();
}
