#pragma once
// A battle for one test: a running player flying a fixture hull, an opponent with fixture
// hulls, and the battle scene current while the test builds and steps it. Hulls carry a
// small picture of known alpha (opaque in a rectangle), so pixel tests and holes give exact
// answers; no data file is read unless the test asks for the real data folder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "platform/BitmapData.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/tools/Mouse.h"
#include "scenes/BattleScene.h"
#include "src/support/RunningWorld.h"

namespace battle_test {

using Hull = std::shared_ptr<definitions::ship::ShipDefinition>;
using ImagePtr = std::shared_ptr<qor::flash::display::Image>;

class BattleWorld : public ::testing::Test {
protected:
    std::shared_ptr<base::WorldData> world = [] {
        base::WorldData::loadDone = true;
        auto w = support::runningWorld();
        w->player_battle_data = definitions::PlayerBattleData::create();
        return w;
    }();
    std::shared_ptr<scenes::BattleScene> battle;
    std::vector<std::shared_ptr<qor::resource::SpriteSheet>> sheets;

    void TearDown() override {
        qor::Machine::currentScene = nullptr;
        qor::Machine::currentlyUpdatingScene = nullptr;
        battle = nullptr;
    }

    // A sheet frame of that size, opaque inside the rectangle (x0, y0) to (x1, y1), exclusive.
    ImagePtr picture(int width, int height, int x0, int y0, int x1, int y1, const std::string& id = "hull.png") {
        auto sheet = qor::resource::SpriteSheet::create();
        sheet->native = platform::BitmapData::create(width, height, true, 0);
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1; ++y) sheet->native->setPixel32(x, y, 0xFFFFFFFFu);
        sheet->loaded = true;
        sheets.push_back(sheet);
        auto image = qor::flash::display::Image::create();
        image->_width = width;
        image->_height = height;
        image->u1 = width;
        image->v1 = height;
        image->spriteSheet = sheet;
        image->native = sheet->native;
        image->id = id;
        return image;
    }

    // A plain hull with that health, its picture wholly opaque.
    Hull hull(double health = 2000, double total = 2000, int width = 200, int height = 100) {
        auto d = definitions::ship::ShipDefinition::create();
        d->health = health;
        d->totalHealth = total;
        d->untransformedHealth = total;
        d->im = picture(width, height, 0, 0, width, height);
        d->specialWeapons.clear();
        d->weapons.clear();
        d->engines.clear();
        d->bridge.clear();
        return d;
    }

    std::shared_ptr<definitions::character::CharacterDefinition> opponent(int ships, int level = 1) {
        auto enemy = std::make_shared<definitions::character::CharacterDefinition>();
        enemy->targetShipLevel = level;
        for (int i = 0; i < ships; ++i) enemy->ships.push_back(hull());
        return enemy;
    }

    // A battle against an opponent with that many ships, made current and set up; the player
    // flies the given hull, or a plain one.
    std::shared_ptr<scenes::BattleScene> stage(int ships, const std::string& context = "", Hull flying = nullptr) {
        world->player->ships = {flying ? flying : hull()};
        battle = scenes::BattleScene::create();
        battle->enemy = opponent(ships);
        battle->context = context;
        enter();
        battle->initialise();
        return battle;
    }

    void enter() {
        qor::Machine::currentScene = battle;
        qor::Machine::currentlyUpdatingScene = battle;
        qor::InputManager::mouse->setScene(battle);
    }

    // Ticks of the scene as the machine runs them.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            qor::InputManager::mouse->cycle();
            qor::InputManager::keyboard->cycle();
            battle->update();
        }
    }

    template <class T> std::vector<std::shared_ptr<T>> live() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& e : *battle->entities->every<T>())
            if (!e->_removed) out.push_back(std::static_pointer_cast<T>(e));
        return out;
    }
};

}  // namespace battle_test
