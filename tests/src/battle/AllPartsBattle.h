#pragma once
// The battle in which every kind of bay, gun and bridge weapon is used (see
// AllPartsBattleTest.cpp), on the platform a test chooses: headless, or in a window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "battle/parts/ShipPartBridge.h"
#include "battle/parts/ShipPartSpecialWeapon.h"
#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemEmergencyRepair.h"
#include "definitions/item/BridgeItemFlares.h"
#include "definitions/item/BridgeItemLaserDrone.h"
#include "definitions/item/BridgeItemSmallBomb.h"
#include "definitions/item/SpecialWeaponBomberBay.h"
#include "definitions/item/SpecialWeaponEMP.h"
#include "definitions/item/SpecialWeaponFighterBay.h"
#include "definitions/item/SpecialWeaponFlakBay.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/item/SpecialWeaponMines.h"
#include "definitions/item/SpecialWeaponMissileBay.h"
#include "definitions/item/SpecialWeaponRepair.h"
#include "definitions/item/WeaponCannon.h"
#include "definitions/item/WeaponMissiles.h"
#include "definitions/item/WeaponTorpedo.h"
#include "definitions/ship/ShipDefinition.h"
#include "gui/LargeIcon.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "scenes/BattleScene.h"
#include "scenes/GameScene.h"
#include "support/HeadlessPlatform.h"

namespace battle_test {

namespace item = definitions::item;
using ItemPtr = std::shared_ptr<item::ItemDefinition>;
using Hull = std::shared_ptr<definitions::ship::ShipDefinition>;

// Everything a part fires or launches, but the cannon ball, which no part makes.
inline const std::vector<std::string> FLYING = {"battle.Laser",       "battle.Missile",     "battle.Torpedo",
                                                "battle.Flare",       "battle.FlakBullet",  "battle.Bullet",
                                                "battle.Mine",        "battle.Emp",         "battle.Fighter",
                                                "battle.Bomber",      "battle.WeaponDroid", "battle.RepairDroid",
                                                "battle.RepairBeam"};

constexpr int TICK_LIMIT = 6000;
constexpr int TICKS_PER_BAY = 60;  // how long the player holds fire with one bay selected
constexpr int PLAY_FIELD_BOTTOM = 420;
constexpr int RECORDED_TICKS = 1500;

template <class Platform>
class AllPartsBattleOn : public ::testing::Test {
protected:
    Platform platform{960, 600};
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<scenes::BattleScene> battle;
    std::vector<std::shared_ptr<battle::parts::ShipPartSpecialWeapon>> bays;
    std::vector<std::shared_ptr<battle::parts::ShipPartBridge>> devices;

    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        core::PlainRandom::seed(5);
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::create();
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        world->player = definitions::character::PlayerDefinition::create();
        world->player->ships = {playerHull()};
        world->player_battle_data->state = definitions::PlayerBattleData::STATE_BATTLE_SETUP;
        machine = qor::Machine::create(960, 600);
        machine->pushScene(scenes::GameScene::create());
        battle = scenes::BattleScene::create();
        battle->enemy = opponent();
        machine->pushScene(battle);
        run(60);
    }
    void TearDown() override {
        bays.clear();
        devices.clear();
        battle = nullptr;
        machine = nullptr;
        qor::Machine::reset();
        platform::Files::reset();
    }

    // A fresh copy of the first template of exactly that class in the item file.
    template <class T> static ItemPtr first() {
        for (const auto& t : *item::ItemDefinition::allDefinitions)
            if (t && typeid(*t) == typeid(T)) {
                auto made = t->copy();
                made->setupImages();  // pictures are not carried by a copy
                return made;
            }
        ADD_FAILURE() << "no item of class " << T::staticClass().name();
        return nullptr;
    }
    // Charged up, as if unused for a long while.
    static ItemPtr charged(ItemPtr i) {
        if (auto* bay = dynamic_cast<item::SpecialWeapon*>(i.get())) bay->lastFiredWorldTicks = -100000;
        if (auto* device = dynamic_cast<item::BridgeItem*>(i.get())) {
            device->lastFiredWorldTicks = -100000;
            device->quantity = 99;
        }
        return i;
    }
    static Hull hullFrom(int templateNumber) {
        auto t = definitions::ship::ShipDefinition::getTemplate(templateNumber);
        return t ? t->copyForNewShip() : nullptr;
    }
    // The start hull given eight bay slots and three guns.
    Hull playerHull() {
        auto hull = world->player->ships.front();
        // Two rows of four over the hull's back, clear of its guns, in the picture's frame.
        hull->slots = 8;
        hull->slotCoords = std::make_shared<std::vector<std::vector<int>>>();
        for (int i = 0; i < 8; ++i) hull->slotCoords->push_back({330 + 52 * (i % 4) + 26 * (i / 4), 236 + 46 * (i / 4)});
        hull->specialWeapons = {first<item::SpecialWeaponLaserBay>(),  first<item::SpecialWeaponFlakBay>(),
                                first<item::SpecialWeaponMissileBay>(), first<item::SpecialWeaponMines>(),
                                first<item::SpecialWeaponEMP>(),        first<item::SpecialWeaponFighterBay>(),
                                first<item::SpecialWeaponBomberBay>(),  first<item::SpecialWeaponRepair>()};
        hull->bridge = {first<item::BridgeItemFlares>(), first<item::BridgeItemSmallBomb>(),
                        first<item::BridgeItemLaserDrone>(), first<item::BridgeItemEmergencyRepair>()};
        hull->weapons = {first<item::WeaponCannon>(), first<item::WeaponMissiles>(), first<item::WeaponTorpedo>()};
        for (auto& i : hull->specialWeapons) charged(i);
        for (auto& i : hull->bridge) charged(i);
        hull->totalHealth = hull->health = hull->totalHealth * 10;  // outlasts the two enemies
        return hull;
    }
    // Two armed ships: each with a cannon, a missile launcher and a torpedo tube, and bays.
    std::shared_ptr<definitions::character::CharacterDefinition> opponent() {
        auto enemy = base::GalaxyCharacters::getSingleton()->getCharacter(1, 2);
        enemy->ships.resize(2);
        for (auto& ship : enemy->ships) {
            if (!ship) ship = hullFrom(1);
            ship->weapons = {first<item::WeaponCannon>(), first<item::WeaponMissiles>(), first<item::WeaponTorpedo>()};
            ship->specialWeapons = {charged(first<item::SpecialWeaponMissileBay>()),
                                    charged(first<item::SpecialWeaponFighterBay>()),
                                    charged(first<item::SpecialWeaponMines>())};
            // Tough enough to see every bay fired before they go.
            ship->totalHealth = ship->health = ship->totalHealth * 3;
        }
        return enemy;
    }

    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            machine->internalCycle();
            if (const auto step = machine->cycle) step();
        }
    }
    static qor::tools::Mouse& mouse() { return *qor::InputManager::mouse; }

    // A point of the play field over an enemy hull, as the bay's own probe finds it.
    bool aimAtEnemy(battle::parts::ShipPartSpecialWeapon& bay) {
        for (int y = 20; y < PLAY_FIELD_BOTTOM; y += 20)
            for (int x = 20; x < 960; x += 20) {
                mouse().handleMouseMove(x, y);
                const auto ship = std::dynamic_pointer_cast<battle::CapitalShip>(bay.getTargetFromCursor());
                if (ship && !ship->dying && !ship->_removed) return true;
            }
        return false;
    }
    void selectAndHold(battle::parts::ShipPartSpecialWeapon& bay) {
        mouse().handleMouseUp();
        if (bay.extraButton) std::static_pointer_cast<gui::LargeIcon>(bay.extraButton)->select();
        if (aimAtEnemy(bay)) mouse().handleMouseDown();
    }
    // The bays and devices the player uses, from the display's parts.
    void gatherBaysAndDevices() {
        for (const auto& part : battle->playerShip->specialWeapons)
            if (auto bay = std::dynamic_pointer_cast<battle::parts::ShipPartSpecialWeapon>(part)) bays.push_back(bay);
        for (const auto& part : battle->playerShip->bridgeItems)
            if (auto device = std::dynamic_pointer_cast<battle::parts::ShipPartBridge>(part)) devices.push_back(device);
    }
    // One tick as the player plays it: the next bay selected and held over an enemy every
    // TICKS_PER_BAY ticks, the four devices clicked in turn (one that has not recharged
    // ignores the click).
    void playTick(int tick) {
        if (tick % TICKS_PER_BAY == 0) selectAndHold(*bays[static_cast<std::size_t>(tick / TICKS_PER_BAY) % bays.size()]);
        if (tick % 100 == 50) devices[static_cast<std::size_t>(tick / 100) % 4]->click();
        run(1);
    }
    int flying() const {
        int n = 0;
        for (const auto& name : FLYING)
            for (const auto& e : *battle->entities->every(name)) n += e->_removed ? 0 : 1;
        return n;
    }
    void shot() {
        if (machine->preRenderCycle) machine->preRenderCycle();
        machine->render();
        const std::string folder = std::string(VELLUMAR_SOURCE_DIR) + "/build/shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(platform::Lib::saveScreenshot(folder + "/parts.png")) << platform::Lib::lastError();
    }
};

using AllPartsBattle = AllPartsBattleOn<support::HeadlessPlatform>;

}  // namespace battle_test
