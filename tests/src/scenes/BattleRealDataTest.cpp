// Whole battles on the game's own data with a fixed seed, pushed over a plain scene on the
// machine: a new captain against a level-1 pirate until each outcome (won with loot, lost,
// fled through the flee device, the enemy escaped), then the profile and the battle record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
#include "qor/tools/ImageManager.h"
#include "scenes/BattleScene.h"
#include "scenes/GameScene.h"
#include "support/DecodedPages.h"

using definitions::PlayerBattleData;

namespace {

class RealBattles : public ::testing::Test {
protected:
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<scenes::GameScene> below;
    std::shared_ptr<scenes::BattleScene> battle;
    std::vector<int> pagesDecoded;  // by tick from the push
    std::set<std::string> decodedInTheFade;
    int setUpTick = -1;

    void SetUp() override { startBattle(1); }
    void startBattle(std::uint32_t seed) {
        pagesDecoded.clear();
        decodedInTheFade.clear();
        setUpTick = -1;
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        core::PlainRandom::seed(seed);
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
        // Tick by tick through the fade-out of the scene below: the pages each tick decoded,
        // and the tick that set the battle up and ran its first step.
        for (int i = 0; i < 60; ++i) {
            const auto before = support::decodedPages();
            run(1);
            const auto decoded = support::decodedSince(before);
            pagesDecoded.push_back(static_cast<int>(decoded.size()));
            if (setUpTick < 0 && battle->ticks == 1) setUpTick = i;
            if (setUpTick < 0) decodedInTheFade.insert(decoded.begin(), decoded.end());
        }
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

// The battle's pages are decoded while the scene below fades out, a share in each of its
// ticks; the tick that sets the battle up decodes none, and neither do the battle's ticks
// through a fight to the end: hits, sparks, dying ships' smoke rings and shrapnel, crates.
TEST_F(RealBattles, ThePicturesAreDecodedWhileTheSceneBelowFadesAndNotInTheBattlesTicks) {
    const int fade = battle->fadeOutTime();
    ASSERT_EQ(setUpTick, fade) << "the fade-out's ticks, then the set-up";
    int total = 0, busiest = 0, ticksWithPages = 0;
    for (int i = 0; i < setUpTick; ++i) {
        total += pagesDecoded[static_cast<std::size_t>(i)];
        busiest = std::max(busiest, pagesDecoded[static_cast<std::size_t>(i)]);
        if (pagesDecoded[static_cast<std::size_t>(i)] > 0) ++ticksWithPages;
    }
    EXPECT_GT(ticksWithPages, fade / 2) << "the pages were not spread over the fade";
    EXPECT_LE(busiest, (total + fade - 1) / fade) << "a tick of the fade took more than its share";
    EXPECT_EQ(pagesDecoded[static_cast<std::size_t>(setUpTick)], 0) << "the set-up decoded pages";
    for (const auto& sheet : battle->sheetsShown()) {
        EXPECT_TRUE(sheet->native) << sheet->name << " is shown but was not decoded";
    }
    const auto before = support::decodedPages();
    for (int i = 0; i < 2000 && !battle->allEnemyShipsDestroyed(); ++i) {
        for (const auto& ship : battle->allShips)
            if (ship->side == 1 && !ship->_removed && !ship->dying) ship->damage(ship->totalHealth / 50);
        run(1);
    }
    EXPECT_TRUE(battle->allEnemyShipsDestroyed());
    run(300);
    const auto late = support::decodedSince(before);
    EXPECT_TRUE(late.empty()) << *late.begin() << " was decoded in a tick of the battle";
}

// Of the four middle-ground props only the one the set-up shows, if it shows one, is decoded
// during the fade; picking it ahead leaves the game's draws as they were.
TEST_F(RealBattles, OnlyThePropTheSetUpMayShowIsDecodedAhead) {
    const auto isProp = [](const std::string& name) { return name.starts_with("middlegroundprop"); };
    int battlesWithAProp = 0;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        if (seed > 1) {
            TearDown();
            startBattle(seed);
        }
        EXPECT_EQ(std::ranges::count_if(decodedInTheFade, isProp), 1) << "seed " << seed;
        for (const auto& sheet : battle->sheetsShown()) {
            if (!isProp(sheet->name)) continue;
            ++battlesWithAProp;
            EXPECT_TRUE(decodedInTheFade.contains(sheet->name)) << sheet->name << " was not decoded ahead, seed " << seed;
        }
    }
    EXPECT_GT(battlesWithAProp, 0) << "no battle showed a prop: pick other seeds";

    core::PlainRandom::seed(7);
    const double first = core::PlainRandom::next();
    core::PlainRandom::seed(7);
    auto next = scenes::BattleScene::create();
    next->enemy = battle->enemy;
    EXPECT_EQ(std::ranges::count_if(next->sheetsAhead(), [&](const auto& sheet) { return isProp(sheet->name); }), 1);
    EXPECT_EQ(core::PlainRandom::next(), first) << "picking the prop drew from the game's generator";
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

// A battle's hulls have their copies to cut from the set-up on. Outside a battle (a shop's
// ship, a hull repaired in port) a hull is its frame as the sheet holds it, with no copy
// taken (a page that became a texture would be decoded whole for one), until a hole is cut;
// the sheet's frame stays as it was.
TEST_F(RealBattles, AHullOutsideABattleDrawsFromItsSheetUntilAHoleIsCut) {
    EXPECT_TRUE(battle->enemyShip->getImage()->native) << "a hull in the battle has no copy to cut";
    const auto definition = battle->enemyShip->definition;
    const auto frame = definition->im;
    ASSERT_TRUE(frame && frame->spriteSheet.lock() && definition->health >= definition->totalHealth);
    qor::Machine::currentlyUpdatingScene = below;
    const auto ship = battle::CapitalShip::create(1);
    ship->onShipPanel = true;
    ship->setDefinition(definition);
    qor::Machine::currentlyUpdatingScene = battle;
    const auto coverage = [](const platform::BitmapData& bitmap) {
        long sum = 0;
        for (const auto pixel : bitmap.pixels()) sum += pixel >> 24;
        return sum;
    };
    const auto intact = qor::tools::ImageManager::clone(*frame);
    ASSERT_TRUE(intact->native);

    for (const char* when : {"new", "repaired"}) {
        const auto hull = ship->getImage();
        ASSERT_TRUE(hull && hull != frame);
        EXPECT_FALSE(hull->native) << when << ": the hull took a copy";
        EXPECT_EQ(hull->spriteSheet.lock(), frame->spriteSheet.lock()) << when;
        EXPECT_EQ(hull->getWidth(), frame->getWidth()) << when;
        const double x = frame->getWidth() / 2.0, y = frame->getHeight() / 2.0;
        EXPECT_EQ(hull->pixelCheck(x, y), frame->pixelCheck(x, y)) << when;

        ship->drawDestroy(300, 0, 0);
        EXPECT_EQ(ship->getImage(), hull);
        ASSERT_TRUE(hull->native) << when << ": the hit found no copy to cut";
        EXPECT_FALSE(hull->spriteSheet.lock()) << when;
        EXPECT_LT(coverage(*hull->native), coverage(*intact->native)) << when << ": the hit made no hole";
        EXPECT_FALSE(frame->native) << when << ": the sheet's frame was given the cut copy";
        ship->resetHealthImage();
    }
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
