// The battle screen as a player sees it in a 1382x864 window, headless on the game's own
// pictures: a full enemy formation against the player's ship with the display, written to
// build/battle-layout.png for a person to look at; every text it shows lies whole inside the
// frame, the bays' names inside their icons, and the ships keep to their side of the field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
#include "src/support/ConsoleNames.h"
#include "screens/Bar.h"
#include "gui/LargeIcon.h"
#include "objects/ExperienceCounter.h"
#include "qor/Config.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityManager.h"

namespace {

class BattleLayout : public ::testing::Test {
protected:
    void SetUp() override {
        qor::Config::devicePixelWidth = WIDTH;
        qor::Config::devicePixelHeight = HEIGHT;
        qor::Config::deviceGameWidthRatio = static_cast<double>(WIDTH) / qor::Config::gameWindowWidth;
        qor::Config::deviceGameHeightRatio = static_cast<double>(HEIGHT) / qor::Config::gameWindowHeight;
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        core::PlainRandom::seed(3);
        const std::vector<std::string> fonts = {"rexlia,8,0,-40,3", "Pixelation,1,0,0,-25"};  // the game's
        qor::font::BitmapFont::init(&fonts);
        qor::resource::SpriteSheetCollection::create();
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        world->player = definitions::character::PlayerDefinition::create();
        world->player->load();  // as a game starts: the start ship's bays get their pictures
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
    // Ticks as the timer runs them, five to an event as after a slow frame: a large window is
    // slow to draw under the sanitizers.
    void run(int ticks) {
        for (int done = 0; done < ticks; done += TICKS_PER_EVENT) {
            clockMs += 10 * std::min(TICKS_PER_EVENT, ticks - done);
            machine->handleTimer();
        }
    }
    // Ticks of the game without drawing them, as fast as the scene can step.
    void step(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            machine->internalCycle();
            if (machine->cycle) machine->cycle();
        }
    }
    static constexpr int TICKS_PER_EVENT = 5;
    // Each text lies whole inside the frame: none is cut by its edges or by a clip of its own.
    static void expectWholeInTheFrame(const std::vector<support::LaidOutText>& texts, const std::string& when) {
        for (const auto& t : texts) {
            EXPECT_TRUE(support::window().contains(t.box)) << when << ": " << t;
            if (t.owner) {
                // A glyph's ink is narrower than its advance by a little; a cut takes much more.
                const double width = t.owner->getWidth() * std::abs(t.owner->scaleX);
                EXPECT_NEAR(t.box.right - t.box.left, width, 1.5 + width / 4) << when << ", cut: " << t;
            }
        }
    }
    static constexpr int WIDTH = 1382, HEIGHT = 864;
    int clockMs = 0;
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::BattleScene> battle;
    support::HeadlessPlatform platform{WIDTH, HEIGHT};
};

}  // namespace

TEST_F(BattleLayout, AFullFormationWithTheDisplay) {
    fight(5, 400);
    ASSERT_TRUE(battle->playerShip && battle->enemyShip && battle->playerUserInterface);
    ASSERT_TRUE(support::screenshot("battle-layout.png")) << platform::Lib::lastError();
    const auto texts = support::laidOutTexts(*battle);
    EXPECT_FALSE(texts.empty());
    expectWholeInTheFrame(texts, "the formation");
    // The console names each bay ("Cannon", "Missile") under its picture, inside the icon.
    std::vector<std::string> names;
    for (const auto& icon : battle->playerUserInterface->abilityIcons) {
        if (!icon->nameOverlay) continue;
        names.push_back(icon->name);
        const auto box = support::boundsOf(*icon, *battle);
        const auto name = support::textsUnder(texts, *icon->nameOverlay);
        ASSERT_EQ(name.size(), 1u) << icon->name << " is shown";
        EXPECT_GE(name[0].box.left, box.left) << name[0];
        EXPECT_LE(name[0].box.right, box.right) << name[0];
        EXPECT_GE(name[0].box.top, (box.top + box.bottom) / 2) << "under the picture: " << name[0];
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Cannon", "Missile", "Flee"}));
    support::expectNamesOnTheirPlates(*battle, *battle->playerUserInterface);
    const auto player = support::boundsOf(*battle->playerShip, *battle);
    for (const auto& ship : battle->allShips) {
        const auto hull = support::boundsOf(*ship, *battle);
        ASSERT_TRUE(ship->floatingHealthBar);
        const auto bar = support::boundsOf(*ship->floatingHealthBar, *battle);
        // The bar hangs just over its own hull, centred on it.
        // (A hull shaken by a hit is drawn a few units to the side until its shake has settled.)
        if (ship->shakeX == 0) {
            EXPECT_NEAR((bar.left + bar.right) / 2, (hull.left + hull.right) / 2, 2) << hull << " " << bar;
        }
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

// An enemy that breaks up in the top left corner of the view leaves its "+N XP" whole on the screen
// while it rises and fades.
TEST_F(BattleLayout, TheExperienceOfAShipLostAtTheEdgeStaysOnTheScreen) {
    fight(1, 300);
    const auto enemy = battle->enemyShip;
    ASSERT_TRUE(enemy);
    const auto& camera = *battle->view->camera;
    enemy->position->setValues(camera.x + 4, camera.y + 4);
    enemy->health = 1;
    enemy->damaged(100, nullptr);
    ASSERT_TRUE(enemy->dying);
    for (int i = 0; i < 300 && !enemy->destroyed; i += 10) run(10);
    ASSERT_TRUE(enemy->destroyed);
    ASSERT_EQ(battle->entities->every<objects::ExperienceCounter>()->size(), 1u);
    int shown = 0;
    for (int i = 0; i < 200; i += 10) {
        run(10);
        std::vector<support::LaidOutText> counters;
        for (const auto& t : support::laidOutTexts(*battle))
            if (std::dynamic_pointer_cast<objects::ExperienceCounter>(t.owner)) counters.push_back(t);
        shown += static_cast<int>(counters.size());
        expectWholeInTheFrame(counters, "tick " + std::to_string(i));
        // Looked at by a person: the counter risen to the top of the view (build/battle-experience.png).
        if (i == 60) {
            EXPECT_TRUE(support::screenshot("battle-experience.png")) << platform::Lib::lastError();
        }
    }
    EXPECT_GT(shown, 10) << "it rose and faded on the screen";
}

namespace {

// The largest hull of the game's ships (by its visible area) that fits one formation slot of
// a battle against the start ship, float included: the largest a formation keeps apart.
std::shared_ptr<definitions::ship::ShipDefinition> largestHullThatFitsASlot(double rowHeight) {
    std::shared_ptr<definitions::ship::ShipDefinition> best;
    double bestArea = 0;
    for (const auto& hull : *definitions::ship::ShipDefinition::allDefinitions) {
        if (!hull->im) continue;
        const auto& im = *hull->im;
        const double scale = 0.6;  // an enemy's depth
        const double w = (im.getWidth() - im.whiteSpaceLeft - im.whiteSpaceRight) * scale;
        const double h = (im.getHeight() - im.whiteSpaceTop - im.whiteSpaceBottom) * scale;
        if (w + 2 * battle::CapitalShip::FLOAT_REACH_X > scenes::BattleScene::COLUMN_WIDTH) continue;
        if (h + 2 * battle::CapitalShip::FLOAT_REACH_Y > rowHeight) continue;
        if (w * h > bestArea) {
            bestArea = w * h;
            best = hull;
        }
    }
    return best ? best->copyForNewShip() : nullptr;
}

}  // namespace

// Five enemies of the largest hull a slot holds, against the start ship, for a minute of the
// fight while the player steers right, coasts, steers left: no two enemy hulls ever cover each
// other, and none covers the player's (build/battle-formation.png shows the end of it).
TEST_F(BattleLayout, AFullFormationKeepsItsHullsApart) {
    machine->pushScene(scenes::GameScene::create());
    battle = scenes::BattleScene::create();
    battle->enemy = base::GalaxyCharacters::getSingleton()->getCharacter(1, 1);
    // The rows share the height above the start ship's hull, as the battle's set-up works it out.
    const auto& start = *world->player->ships[0]->im;
    const double playerTop = 390 - (start.getHeight() / 2 - start.whiteSpaceTop) - battle::CapitalShip::FLOAT_REACH_Y;
    const auto hull = largestHullThatFitsASlot((playerTop - scenes::BattleScene::FORMATION_TOP) / 2);
    ASSERT_TRUE(hull);
    battle->enemy->ships.clear();
    for (int i = 0; i < 5; ++i) battle->enemy->ships.push_back(hull->copyForNewShip());
    machine->pushScene(battle);
    for (int i = 0; i < 100 && !battle->playerShip; ++i) run(5);  // until the scene change has set it up
    ASSERT_EQ(qor::Machine::currentScene, battle);
    ASSERT_EQ(battle->allShips.size(), 6u);
    battle->stopAllDamage = true;
    auto& keys = *qor::InputManager::keyboard;
    for (int tick = 0; tick < 6000; ++tick) {
        // A minute: steer right for 10 s, coast, steer left for 10 s, coast.
        const int phase = tick / 1000 % 4;
        if (tick % 1000 == 0) {
            keys.HandleKeyUp(qor::Key::RIGHT);
            keys.HandleKeyUp(qor::Key::LEFT);
            if (phase == 0) keys.HandleKeyDown(qor::Key::RIGHT);
            if (phase == 2) keys.HandleKeyDown(qor::Key::LEFT);
        }
        step(1);
        const auto player = support::boundsOf(*battle->playerShip, *battle);
        std::vector<support::Box> hulls;
        for (const auto& ship : battle->allShips)
            if (ship->side == 1 && !ship->_removed) hulls.push_back(support::boundsOf(*ship, *battle));
        ASSERT_EQ(hulls.size(), 5u) << "tick " << tick;
        for (std::size_t i = 0; i < hulls.size(); ++i) {
            ASSERT_FALSE(hulls[i].overlaps(player)) << "tick " << tick << ": " << hulls[i] << " over " << player;
            for (std::size_t j = i + 1; j < hulls.size(); ++j)
                ASSERT_FALSE(hulls[i].overlaps(hulls[j])) << "tick " << tick << ": " << hulls[i] << " " << hulls[j];
        }
    }
    keys.HandleKeyUp(qor::Key::LEFT);
    run(5);
    EXPECT_TRUE(support::screenshot("battle-formation.png")) << platform::Lib::lastError();
}
