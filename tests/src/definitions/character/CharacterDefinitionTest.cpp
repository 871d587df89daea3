// Captains: what exists before the world, faces unlike the player's, fleets for a level or
// a story role, and money changes shown on the player's heads-up display and held within the
// 32-bit range.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "gui/CashAddedDisplay.h"
#include "gui/PlayerUserInterface.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "scenes/GameScene.h"
#include "src/definitions/character/PlayerWorld.h"

using definitions::character::CharacterDefinition;

TEST(Captains, BeforeTheWorldOnlyTheTextsAreSet) {
    auto captain = CharacterDefinition::create();
    EXPECT_EQ(captain->winText, "");
    EXPECT_EQ(captain->enemyFleeText, "");
    EXPECT_TRUE(captain->portraitName.empty());
    EXPECT_TRUE(captain->name.empty());
    EXPECT_TRUE(captain->ships.empty());
    ASSERT_TRUE(CharacterDefinition::setNames);
    EXPECT_EQ(CharacterDefinition::setNames->size(), 24u);
}

TEST(Captains, ADrawnFaceDiffersFromThePlayersUnlessEveryDrawGivesIt) {
    items_test::ItemWorld world;
    player_test::build(world);
    auto& player = *base::WorldData::_singleton->player;
    // The player wears the face a draw near 0 gives: the first kind of captain, the first face.
    // (Without a face of its own first, so that the draw is not rejected as the player's.)
    player.portraitName.clear();
    core::PlainRandom::script({0.0, 0.0});
    player.portraitName = CharacterDefinition::create()->portraitName;

    // The first draw gives the player's face again, the second one near 1 another.
    core::PlainRandom::script({0.0, 0.0, 0.0, 1.0});
    auto captain = CharacterDefinition::create();
    EXPECT_NE(captain->portraitName, player.portraitName);

    core::PlainRandom::script(std::vector<double>(200, 0.0));  // a kind and a face per draw
    EXPECT_EQ(CharacterDefinition::create()->portraitName, player.portraitName) << "after a hundred draws it stays";
}

TEST(Captains, FleetsFollowTheLevelOrTheStoryName) {
    items_test::ItemWorld world;
    player_test::build(world);
    using definitions::item::ItemDefinition;
    auto captain = CharacterDefinition::create();
    EXPECT_FALSE(captain->ships.empty()) << "a level-0 fleet from the start";

    captain->name = "Unknown";
    captain->targetShipLevel = 40;
    captain->redoShip();
    ASSERT_EQ(captain->ships.size(), 1u);
    const auto& fixed = *captain->ships.front();
    EXPECT_EQ(fixed.templateNumber, definitions::ship::ShipDefinition::STRONGEST);
    ASSERT_GE(fixed.specialWeapons.size(), 4u);
    ASSERT_GE(fixed.weapons.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fixed.specialWeapons[static_cast<std::size_t>(i)]->templateNumber, 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fixed.weapons[static_cast<std::size_t>(i)]->templateNumber, 39);
    EXPECT_NE(fixed.weapons[0], fixed.weapons[1]) << "each slot its own copy";

    captain->name = "The Hermes";
    captain->redoShip();
    ASSERT_EQ(captain->ships.size(), 1u);
    EXPECT_EQ(captain->ships.front()->templateNumber, 11);
}

TEST(Captains, ThePlayersMoneyChangesShowOnItsDisplay) {
    items_test::ItemWorld world;
    player_test::build(world);
    auto scene = scenes::GameScene::create();
    qor::Machine::currentScene = scene;
    qor::Machine::currentlyUpdatingScene = scene;
    gui::PlayerUserInterface::create();
    auto& player = *base::WorldData::_singleton->player;
    player.money = 120;

    core::setField(player, "money", core::Dynamic(0));
    EXPECT_EQ(player.money, 0);
    const auto& shown = *scene->entities->every<gui::CashAddedDisplay>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<gui::CashAddedDisplay>(*shown.begin())->total, -120);

    CharacterDefinition::create()->setMoney(500);
    EXPECT_EQ(std::static_pointer_cast<gui::CashAddedDisplay>(*shown.begin())->total, -120) << "a captain's money is its own";
    qor::Machine::currentScene = nullptr;
    qor::Machine::currentlyUpdatingScene = nullptr;
}

// Every gain and payment moves the balance by its change and stops at either end of the
// 32-bit range instead of wrapping round to the other sign.
TEST(Captains, AChangeOfMoneyStopsAtTheEndsOfTheRange) {
    items_test::ItemWorld world;
    player_test::build(world);
    auto& player = *base::WorldData::_singleton->player;
    constexpr int LOW = std::numeric_limits<int>::min(), HIGH = std::numeric_limits<int>::max();
    struct Case {
        int balance;
        std::int64_t change;
        int after;
    } cases[] = {{1000, -250, 750},       {LOW + 5, -10, LOW}, {HIGH - 5, 10, HIGH},
                 {LOW, std::int64_t{HIGH} * 3, HIGH}, {-40, 40, 0}};
    for (const auto& c : cases) {
        player.money = c.balance;
        EXPECT_EQ(player.changeMoney(c.change), c.after) << c.balance << " " << c.change;
        EXPECT_EQ(player.money, c.after);
    }
}
