// The battle screen as a player sees it, headless on the game's own pictures: a full enemy
// formation against the player's ship with the display, written to build/battle-layout.png for
// a person to look at; every text it shows lies inside the frame, and the ships keep to their
// side of the field.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/ShipCritical.h"
#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "gui/PlayerUserInterface.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Machine.h"
#include "qor/font/BitmapFont.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "scenes/BattleScene.h"
#include "scenes/GameScene.h"
#include "support/HeadlessPlatform.h"
#include "support/Screenshot.h"
#include "support/TextBounds.h"
#include <iostream>
#include "gui/Bar.h"

namespace {

class BattleLayout : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        core::PlainRandom::seed(3);
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::create();
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        world->player = definitions::character::PlayerDefinition::create();
        world->player_battle_data->state = definitions::PlayerBattleData::STATE_BATTLE_SETUP;
        qor::Machine::setClock([this] { return clockMs; });
        machine = qor::Machine::create(960, 600);
        machine->activate();
    }
    void TearDown() override {
        machine = nullptr;
        qor::Machine::reset();
        platform::Files::reset();
    }
    // A battle against `ships` enemy ships, run until the formation has flown in.
    std::shared_ptr<scenes::BattleScene> fight(int ships, int ticks) {
        machine->pushScene(scenes::GameScene::create());
        battle = scenes::BattleScene::create();
        battle->enemy = base::GalaxyCharacters::getSingleton()->getCharacter(1, 1);
        while (static_cast<int>(battle->enemy->ships.size()) < ships)
            battle->enemy->ships.push_back(definitions::ship::ShipDefinition::generateShipForLevel(1));
        battle->enemy->ships.resize(static_cast<std::size_t>(ships));
        machine->pushScene(battle);
        run(ticks);
        EXPECT_EQ(qor::Machine::currentScene, battle);
        return battle;
    }
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            clockMs += 10;
            machine->handleTimer();
        }
    }
    int clockMs = 0;
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::BattleScene> battle;
    support::HeadlessPlatform platform{960, 600};
};

}  // namespace

TEST_F(BattleLayout, AFullFormationWithTheDisplay) {
    fight(5, 400);
    ASSERT_TRUE(battle->playerShip && battle->enemyShip && battle->playerUserInterface);
    ASSERT_TRUE(support::screenshot("battle-layout.png")) << platform::Lib::lastError();
    const auto texts = support::laidOutTexts(*battle);
    EXPECT_FALSE(texts.empty());
    for (const auto& t : texts) EXPECT_TRUE(support::window().contains(t.box)) << t;
    const auto player = support::boundsOf(*battle->playerShip, *battle);
    for (const auto& ship : battle->allShips) {
        const auto hull = support::boundsOf(*ship, *battle);
        ASSERT_TRUE(ship->floatingHealthBar);
        const auto bar = support::boundsOf(*ship->floatingHealthBar, *battle);
        // The bar hangs just over its own hull, centred on it.
        EXPECT_NEAR((bar.left + bar.right) / 2, (hull.left + hull.right) / 2, 2) << hull << " " << bar;
        EXPECT_LE(bar.bottom, hull.top) << hull << " " << bar;
        EXPECT_GE(bar.bottom, hull.top - 20) << hull << " " << bar;
        if (ship->side == 1) {
            EXPECT_LT((hull.top + hull.bottom) / 2, player.top) << "theirs above: " << hull << " " << player;
        }
    }
}

// Looked at by a person: a critical spot of the enemy's hull hit hard enough to blow up, a
// few ticks into its blast (build/battle-critical.png).
TEST_F(BattleLayout, ACriticalHitBlowsUpOnTheHull) {
    fight(1, 300);
    ASSERT_TRUE(battle->enemyShip);
    if (battle->enemyShip->criticalParts.empty()) GTEST_SKIP() << "this hull has no live critical spot";
    const auto spot = battle->enemyShip->criticalParts.front();
    spot->damaged(200, battle->playerShip);
    EXPECT_TRUE(spot->exploded);
    run(8);
    ASSERT_TRUE(support::screenshot("battle-critical.png")) << platform::Lib::lastError();
}
