// The bridge devices that work on the galaxy map, bought from the game's own item file and
// fitted to the captain's ship: the map's heads-up display shows an icon for each, and a
// click on the charged icon uses it there. The hyper generator speeds the ship up, the cloak
// hides it, the extortion transmitter stands ready for the next ship met and the warp drive
// puts the ship at the end of its route; a device in use keeps its icon until its use has
// run, then the spent device leaves the row. The row is drawn to build/map-devices.png for a
// person to look at.

#include <gtest/gtest.h>

#include <memory>
#include <string>


#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemCloak.h"
#include "definitions/item/BridgeItemExtortion.h"
#include "definitions/item/BridgeItemHyperGenerator.h"
#include "definitions/item/BridgeItemWarp.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/LargeIcon.h"
#include "gui/PlayerUserInterface.h"
#include "platform/Lib.h"
#include "platform/Sprite.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/View.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "scenes/GalaxyScene.h"
#include "support/Screenshot.h"
#include "src/support/StartMap.h"

namespace {

using definitions::item::BridgeItem;

class MapDevices : public support::StartMap {
protected:
    static constexpr int BRANNOCK = 1;  // the dock a lane away from the start

    MapDevices() : StartMap("devices", 960, 600) {}
    void loadSheets() override { qor::resource::SpriteSheetCollection::create(); }
    // No chance meeting takes the input while the devices run.
    void prepare(scenes::GalaxyScene& m) override { m.createNoShips = true; }
    void SetUp() override { openMap(40); }
    // Ticks as the machine runs them, each with its frame's placing of the pictures, which
    // the pointer is tested against.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            step();
            if (const auto place = machine->preRenderCycle) place();
        }
    }

    // A device of that kind as the dealer stocks it (a copy of its record in the item file,
    // at level 0, with the record's stats), fitted in a free bridge slot; the display shows
    // it from the next tick.
    template <class Device> std::shared_ptr<Device> fit() {
        std::shared_ptr<Device> bought;
        for (const auto& t : *definitions::item::ItemDefinition::allDefinitions)
            if (std::dynamic_pointer_cast<Device>(t) && !bought) {
                bought = std::dynamic_pointer_cast<Device>(t->copy());
                bought->level = 0;
                bought->setupImages();
            }
        EXPECT_TRUE(bought) << "the item file sells it";
        if (!bought) return nullptr;
        EXPECT_TRUE(world->player->ships.front()->equipItem(bought)) << "a free bridge slot";
        tick();
        return bought;
    }
    std::shared_ptr<gui::LargeIcon> iconOf(const std::shared_ptr<BridgeItem>& device) const {
        for (const auto& icon : map->playerUserInterface->abilityIcons)
            if (icon && icon->definition == device && !icon->_removed) return icon;
        return nullptr;
    }
    // The frame as the window would show it now.
    void frame() {
        if (const auto root = platform::Lib::current()) root->graphics().clear();
        if (const auto step = machine->preRenderCycle) step();
        machine->render();
    }
    // A click on the middle of the icon where the screen shows it, seen by the next tick.
    void click(gui::LargeIcon& icon) {
        const auto& camera = *map->view->camera;
        const int x = static_cast<int>(icon.getGlobalX() - camera.x), y = static_cast<int>(icon.getGlobalY() - camera.y);
        auto& mouse = *qor::InputManager::mouse;
        mouse.handleMouseMove(x, y);
        mouse.handleMouseClick(x, y);
        tick();
    }
    // The device's use runs out; the spent device leaves its slot and the row.
    void expectUsedUp(const std::shared_ptr<BridgeItem>& device, const std::shared_ptr<gui::LargeIcon>& icon) {
        tick(device->activeTicks + 2);
        EXPECT_FALSE(icon->inUse) << device->name;
        EXPECT_TRUE(icon->_removed) << device->name << ": spent";
        for (const auto& slot : world->player->ships.front()->bridge) EXPECT_NE(slot, device);
    }
    std::shared_ptr<galaxy::PlanetIcon> dock(int number) const {
        for (const auto& p : map->allPlanets)
            if (p->definition && p->definition->number == number && !p->isJumpGate) return p;
        return nullptr;
    }
};

}  // namespace

TEST_F(MapDevices, TheHyperGeneratorSpeedsTheShipWhileItsIconHoldsItInUse) {
    const auto hyper = fit<definitions::item::BridgeItemHyperGenerator>();
    ASSERT_TRUE(hyper);
    const auto icon = iconOf(hyper);
    ASSERT_TRUE(icon) << "the map shows the device";
    EXPECT_FALSE(icon->inUse);
    const auto& ship = map->playerIcon;
    ship->pathTo(dock(BRANNOCK));
    tick(30);
    const double cruising = ship->speedMult();
    ASSERT_GT(cruising, 0) << "under way at full speed";
    click(*icon);
    EXPECT_TRUE(icon->inUse);
    EXPECT_EQ(map->activeBridgeItem<definitions::item::BridgeItemHyperGenerator>(), hyper);
    EXPECT_DOUBLE_EQ(ship->speedMult(), cruising * (1 + hyper->attribute / 100));
    frame();
    const auto shot = support::screenshot("map-devices.png");
    EXPECT_TRUE(shot) << platform::Lib::lastError();
    expectUsedUp(hyper, icon);
}

TEST_F(MapDevices, TheCloakHidesTheShipForItsActiveTime) {
    const auto cloak = fit<definitions::item::BridgeItemCloak>();
    ASSERT_TRUE(cloak);
    const auto icon = iconOf(cloak);
    ASSERT_TRUE(icon);
    EXPECT_EQ(map->playerIcon->alpha, 1);
    click(*icon);
    tick();
    EXPECT_NEAR(map->playerIcon->alpha, galaxy::PlayerShipIcon::CLOAKED_ALPHA, 0.05) << "cloaked";
    expectUsedUp(cloak, icon);
    tick();
    EXPECT_EQ(map->playerIcon->alpha, 1) << "seen again";
}

TEST_F(MapDevices, TheExtortionTransmitterStandsReadyForTheNextShipMet) {
    const auto transmitter = fit<definitions::item::BridgeItemExtortion>();
    ASSERT_TRUE(transmitter);
    const auto icon = iconOf(transmitter);
    ASSERT_TRUE(icon);
    EXPECT_FALSE(map->activeBridgeItem<definitions::item::BridgeItemExtortion>());
    click(*icon);
    EXPECT_EQ(map->activeBridgeItem<definitions::item::BridgeItemExtortion>(), transmitter);
    expectUsedUp(transmitter, icon);
    EXPECT_FALSE(map->activeBridgeItem<definitions::item::BridgeItemExtortion>());
}

// The warp works only on a route, and jumps the ship to its end at once.
TEST_F(MapDevices, TheWarpDrivePutsTheShipAtTheEndOfItsRoute) {
    const auto warp = fit<definitions::item::BridgeItemWarp>();
    ASSERT_TRUE(warp);
    const auto icon = iconOf(warp);
    ASSERT_TRUE(icon);
    const auto start = map->playerIcon->onPlanet;
    click(*icon);
    EXPECT_EQ(map->playerIcon->onPlanet, start) << "no route: nothing to warp to";
    EXPECT_FALSE(icon->_removed);

    const auto brannock = dock(BRANNOCK);
    ASSERT_TRUE(brannock);
    map->playerIcon->pathTo(brannock);
    tick(5);
    click(*icon);
    EXPECT_EQ(map->playerIcon->onPlanet, brannock);
    EXPECT_EQ(map->playerIcon->position->x, brannock->position->x);
    EXPECT_EQ(map->playerIcon->position->y, brannock->position->y);
    EXPECT_FALSE(map->playerIcon->target);
    tick(2);
    EXPECT_TRUE(icon->_removed) << "spent at once: a warp has no active time";
}
