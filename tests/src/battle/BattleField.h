#pragma once
// A bare battle field for the tests of parts, munitions and craft: a battle scene made
// current, plain capital ships whose pictures are opaque rectangles (so hits and the cursor
// probe find them), items made in place, and ticks of the scene. No data folder is read:
// pictures the code asks for by name are simply not found, which it survives.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/CapitalShip.h"
#include "core/PlainRandom.h"
#include "platform/BitmapData.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/tools/Mouse.h"
#include "scenes/BattleScene.h"

namespace battle_test {

class BattleField : public ::testing::Test {
protected:
    using ImagePtr = std::shared_ptr<qor::flash::display::Image>;

    std::shared_ptr<scenes::BattleScene> battle;
    std::vector<std::shared_ptr<qor::resource::SpriteSheet>> sheets;
    std::vector<std::shared_ptr<battle::CapitalShip>> still;

    void SetUp() override {
        battle = scenes::BattleScene::create();
        qor::Machine::currentlyUpdatingScene = battle;
        qor::Machine::currentScene = battle;
    }
    void TearDown() override {
        qor::Machine::currentlyUpdatingScene = nullptr;
        qor::Machine::currentScene = nullptr;
    }

    // A picture of that size; opaque where `opaque` says (every pixel when left out).
    ImagePtr picture(int width, int height, const std::vector<std::pair<int, int>>* opaque = nullptr) {
        auto sheet = qor::resource::SpriteSheet::create();
        sheet->native = platform::BitmapData::create(width, height, true, opaque ? 0 : 0xFFFFFFFFu);
        if (opaque)
            for (const auto& [x, y] : *opaque) sheet->native->setPixel32(x, y, 0xFFFFFFFFu);
        sheets.push_back(sheet);
        auto image = qor::flash::display::Image::create();
        image->_width = width;
        image->_height = height;
        image->u1 = width;
        image->v1 = height;
        image->spriteSheet = sheet;
        return image;
    }
    // A capital ship of that side at (x, y), an opaque w by h rectangle, with a health of 1.
    std::shared_ptr<battle::CapitalShip> shipAt(int side, double x, double y, int w = 100, int h = 60) {
        auto ship = battle::CapitalShip::create(side);
        ship->side = side;
        ship->position->x = x;
        ship->position->y = y;
        ship->setImage(picture(w, h));
        // Hits land on the backing, the hull's solid silhouette.
        ship->backing = qor::game::Entity::create();
        ship->backing->setImage(picture(w, h));
        ship->addChild(ship->backing, 0, 0);
        still.push_back(ship);
        return ship;
    }
    // An item of that class made in place, without a template.
    template <class T> static std::shared_ptr<T> item() {
        auto i = std::make_shared<T>();
        i->construct();
        return i;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            battle->update();
            // An enemy hull plans evasive moves from its first tick; these hold still where
            // the case put them.
            for (const auto& ship : still) ship->evasion = nullptr;
        }
    }
    template <class T> std::vector<std::shared_ptr<T>> live() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& e : *battle->entities->every<T>())
            if (!e->_removed) out.push_back(std::static_pointer_cast<T>(e));
        return out;
    }
    static qor::tools::Mouse& mouse() { return *qor::InputManager::mouse; }
};

}  // namespace battle_test
