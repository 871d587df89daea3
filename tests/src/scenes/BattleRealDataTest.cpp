// Whole battles on the game's own data with a fixed seed, pushed over a plain scene on the
// machine: a new captain against a level-1 pirate until each outcome (won with loot, lost,
// fled through the flee device, the enemy escaped), then the profile and the battle record.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/LootCrate.h"
#include "battle/parts/ShipPart.h"
#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/ship/ShipDefinition.h"
#include "dialog/DialogPrompt.h"
#include "gui/GameOver.h"
#include "gui/LootNotify.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityManager.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "scenes/BattleScene.h"
#include "scenes/GameScene.h"

using definitions::PlayerBattleData;

namespace {

class RealBattles : public ::testing::Test {
protected:
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<scenes::GameScene> below;
    std::shared_ptr<scenes::BattleScene> battle;

    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        core::PlainRandom::seed(1);
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::create();
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        world->player = definitions::character::PlayerDefinition::create();
        world->player_battle_data->state = PlayerBattleData::STATE_BATTLE_SETUP;
        auto machine = qor::Machine::create(960, 600);
        below = scenes::GameScene::create();
        machine->pushScene(below);
        battle = scenes::BattleScene::create();
        battle->enemy = base::GalaxyCharacters::getSingleton()->getCharacter(1, 1);
        machine->pushScene(battle);
        run(60);
        ASSERT_EQ(qor::Machine::currentScene, battle);
        ASSERT_TRUE(battle->playerShip && battle->enemyShip);
    }
    void TearDown() override {
        qor::Machine::reset();
        platform::Files::reset();
    }
    static void run(int ticks) {
        const auto machine = qor::Machine::singleton;
        for (int i = 0; i < ticks; ++i) {
            machine->internalCycle();
            if (const auto step = machine->cycle) step();
        }
    }
    // Ticks until the battle shows a closing panel (or the limit).
    void runToPanel(int limit) {
        for (int i = 0; i < limit && !battle->finish; ++i) run(1);
        ASSERT_TRUE(battle->finish);
    }
    void closePanel() {
        battle->finish->qor::game::Entity::remove();  // as the closed panel goes
        run(2);
    }
    void collectCrates() {
        for (const auto& e : *battle->entities->every<battle::LootCrate>())
            if (!e->_removed) std::static_pointer_cast<battle::LootCrate>(e)->collect(battle->playerShip);
    }
    // The battle is gone and the scene below it (made anew on the stack) is current again.
    bool popped() const { return qor::Machine::currentScene && qor::Machine::currentScene != battle; }
};

}  // namespace

// Every page the battle's pictures come from is decoded by its set-up, and its ticks decode
// none: hit tests read the frames' masks, the hulls' damage the erase masks read ahead.
TEST_F(RealBattles, ThePicturesAreDecodedAtTheSetUpAndNotInTheTicks) {
    for (const auto& entity : *battle->entities->allEntities) {
        const auto image = entity->getImage();
        const auto sheet = image ? image->spriteSheet.lock() : nullptr;
        if (sheet) {
            EXPECT_TRUE(sheet->native) << sheet->name << " is shown but was not decoded";
        }
    }
    std::set<std::string> decoded;
    for (const auto& sheet : qor::resource::SpriteSheetCollection::ssc->sheets)
        if (sheet->native) decoded.insert(sheet->name);
    run(400);
    for (const auto& sheet : qor::resource::SpriteSheetCollection::ssc->sheets)
        if (sheet->native) {
            EXPECT_TRUE(decoded.contains(sheet->name)) << sheet->name << " was decoded in a tick";
        }
}

// A hit cuts into the hull's own copy with the erase mask's own pixels, however the pages
// were packed and whether or not they still hold their pixels; the mask's frame is left as
// its sheet holds it.
TEST_F(RealBattles, AHitCutsTheHullsOwnCopyAndLeavesTheMaskFrameAlone) {
    const auto ship = battle->enemyShip;
    const auto hull = ship->getImage();
    ASSERT_TRUE(hull && hull->native);
    const auto coverage = [&hull] {
        long sum = 0;
        for (const auto pixel : hull->native->pixels()) sum += pixel >> 24;
        return sum;
    };
    const long whole = coverage();
    const std::string maskName = battle::Ship::eraseMaskFor(100);
    ship->drawDestroy(100, 0, 0);
    const long cut = coverage();
    EXPECT_LT(cut, whole) << "the hit made no hole";
    EXPECT_FALSE(qor::resource::Resources::getImage(maskName)->native) << "the shared mask frame was given a bitmap";
    ship->drawDestroy(100, 0, 0);
    EXPECT_LT(coverage(), cut) << "the second hit, with the kept copy of the mask";
}

TEST_F(RealBattles, WonWithLoot) {
    const int money = world->player->money;
    for (int i = 0; i < 2000 && !battle->allEnemyShipsDestroyed(); ++i) {
        for (const auto& ship : battle->allShips)
            if (ship->side == 1 && !ship->_removed && !ship->dying) ship->damage(ship->totalHealth / 20);
        collectCrates();
        run(1);
    }
    for (int i = 0; i < 400 && !battle->finish; ++i) {
        collectCrates();
        run(1);
    }
    ASSERT_TRUE(std::dynamic_pointer_cast<dialog::DialogPrompt>(battle->finish));
    EXPECT_GT(battle->lootCollected + battle->goldLootCollected, 0);
    EXPECT_EQ(world->player->battlesWon, 1);
    EXPECT_EQ(world->player_battle_data->outcome, PlayerBattleData::OUTCOME_PLAYER_WON);
    closePanel();
    ASSERT_TRUE(std::dynamic_pointer_cast<gui::LootNotify>(battle->finish));
    closePanel();
    run(40);
    EXPECT_TRUE(popped());
    EXPECT_GE(world->player->money, money);
}

TEST_F(RealBattles, Lost) {
    battle->playerShip->damage(1e9);
    ASSERT_TRUE(battle->playerShip->dying);
    runToPanel(400);
    ASSERT_TRUE(std::dynamic_pointer_cast<gui::GameOver>(battle->finish));
    EXPECT_EQ(world->player->battlesLost, 1);
    EXPECT_EQ(world->player_battle_data->outcome, PlayerBattleData::OUTCOME_PLAYER_DESTROYED);
    closePanel();
    run(40);
    EXPECT_TRUE(popped());
    ASSERT_EQ(world->player->ships.size(), 1u);
    EXPECT_EQ(world->player->ships[0]->templateNumber, definitions::ship::ShipDefinition::ESCAPE_POD);
}

TEST_F(RealBattles, FledThroughTheFleeDevice) {
    std::shared_ptr<battle::parts::ShipPart> flee;
    for (const auto& part : battle->playerShip->bridgeItems)
        if (part && std::dynamic_pointer_cast<definitions::item::BridgeItemFlee>(part->definition)) flee = part;
    ASSERT_TRUE(flee) << "the display's flee device is a part of the player's ship";
    flee->click();
    run(1);
    ASSERT_TRUE(battle->playerShip->fleeing);
    const double honor = world->player->honor;
    runToPanel(3000);
    EXPECT_EQ(world->player->battlesFled, 1);
    EXPECT_LT(world->player->honor, honor);
    EXPECT_EQ(world->player_battle_data->outcome, PlayerBattleData::OUTCOME_PLAYER_FLED);
    closePanel();
    run(40);
    EXPECT_TRUE(popped());
}

TEST_F(RealBattles, TheEnemyEscaped) {
    battle->enemyShip->fleeing = true;
    runToPanel(4000);
    EXPECT_EQ(world->player->battlesWon + world->player->battlesFled + world->player->battlesLost, 0);
    EXPECT_EQ(world->player_battle_data->outcome, PlayerBattleData::OUTCOME_PLAYER_SURVIVED);
    EXPECT_FALSE(battle->createLoot);
    closePanel();
    run(40);
    EXPECT_TRUE(popped());
}
