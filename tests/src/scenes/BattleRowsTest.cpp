// The enemy rows stand above the player's ship: in seeded battles of a captain flying a large
// hull for his level against a fleet of that level, no enemy hull reaches below the top of
// the player's hull at any tick, whatever its size and wherever its float and evasive moves
// carry it. One test per seed, so that ctest runs them side by side; headless, nothing drawn.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/font/BitmapFont.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "scenes/BattleScene.h"
#include "scenes/GameScene.h"
#include "support/TextBounds.h"

namespace {

constexpr int LEVEL = 30;
// Long enough for the first evasive moves and several swings of the float to carry each ship
// to the edges of its row (some 300 ticks).
constexpr int TICKS = 400;

class EnemyRows : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        core::PlainRandom::seed(static_cast<std::uint32_t>(GetParam()));
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::create();
        base::WorldData::loadDone = true;
        const auto world = base::WorldData::getSingleton();
        world->player = definitions::character::PlayerDefinition::create();
        world->player->ships = {definitions::ship::ShipDefinition::generateShipForLevel(LEVEL)};
        world->player_battle_data->state = definitions::PlayerBattleData::STATE_BATTLE_SETUP;
        const auto machine = qor::Machine::create(960, 600);
        machine->pushScene(scenes::GameScene::create());
        battle = scenes::BattleScene::create();
        battle->enemy = base::GalaxyCharacters::getSingleton()->getCharacter(1, LEVEL);
        battle->enemy->redoShip();  // as the map gives a captain his fleet before a fight
        machine->pushScene(battle);
    }
    void TearDown() override {
        battle = nullptr;
        qor::Machine::reset();
        platform::Files::reset();
    }
    // Ticks of the game without drawing them.
    static void step() {
        const auto machine = qor::Machine::singleton;
        machine->internalCycle();
        if (machine->cycle) machine->cycle();
    }
    std::shared_ptr<scenes::BattleScene> battle;
};

}  // namespace

TEST_P(EnemyRows, NoHullReachesIntoThePlayersBand) {
    for (int i = 0; i < 100 && !battle->playerShip; ++i) step();  // until the scene change has set it up
    ASSERT_TRUE(battle->playerShip);
    battle->stopAllDamage = true;  // every ship stays and keeps its place through the ticks
    for (int tick = 0; tick < TICKS; ++tick) {
        step();
        const double playerTop = support::boundsOf(*battle->playerShip, *battle).top;
        for (const auto& ship : battle->allShips) {
            if (ship->side != 1 || ship->_removed) continue;
            const auto hull = support::boundsOf(*ship, *battle);
            ASSERT_LE(hull.bottom, playerTop) << "tick " << tick << ": " << hull << " reaches into the player's band";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EnemyRows, ::testing::Range(1, 31),
                         [](const ::testing::TestParamInfo<int>& seed) { return "seed" + std::to_string(seed.param); });
