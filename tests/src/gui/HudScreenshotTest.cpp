// The display drawn headless on the game's real pictures, in port and on a solar-system map,
// written to build/hud-port.png and build/hud-map.png for a person to look at.

#include "GuiWorld.h"


#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "docked/TradeLocation.h"
#include "gui/PlayerUserInterface.h"
#include "platform/BitmapData.h"
#include "platform/Lib.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"
#include "support/Screenshot.h"

namespace {

// Draws the display in a running machine, in port and on a solar-system map, and saves one picture
// of each. The fixture gives the player a ship, money and a portrait, then drives the machine with
// a clock of its own. Each test hands its scene and a build step to run, which ticks the machine
// and leaves the last picture in frame. The brightness checks read that frame, so they come after
// run, and they show only that something was drawn in a rectangle.
class HudScreenshots : public gui_test::GuiWorld {
protected:
    void SetUp() override {
        GuiWorld::SetUp();
        // The machine takes its time from clockMs, so a run depends on the number of turns and not
        // on the speed of the computer.
        qor::Machine::setClock([this] { return clockMs; });
        machine = qor::Machine::create(960, 600);
        machine->activate();
        auto hull = definitions::ship::ShipDefinition::create();
        for (int i = 0; i < 2; ++i) {
            auto bay = definitions::item::SpecialWeaponLaserBay::create();
            bay->im = qor::resource::Resources::getImage("bay-pulselance.png");
            bay->shortName = "Lance";
            hull->specialWeapons.push_back(bay);
        }
        auto device = definitions::item::BridgeItemShield::create();
        device->im = qor::resource::Resources::getImage("shield0000.png");
        device->shortName = "Shield";
        device->quantity = 2;
        // One filled slot and two empty ones, so the picture also covers a bridge with gaps.
        hull->bridge = {device, nullptr, nullptr};
        hull->totalHealth = 100;
        hull->health = 70;
        world->player->ships = {hull};
        world->player->money = 12500;
        world->player->portraitName = "portrait0003";
        world->player->wantedLevels[0] = 7000;
    }
    void TearDown() override {
        // The machine is let go before the base class clears the current scene.
        machine = nullptr;
        GuiWorld::TearDown();
    }
    void run(const std::shared_ptr<qor::game::Scene>& s, const std::function<void()>& build, const char* file,
             int ticks = 60) {
        // The scene is pushed and made current before build runs, because the entities that build
        // creates join the current scene.
        machine->pushScene(s);
        enter(s);
        build();
        moveTo(40, 200);
        for (int i = 0; i < ticks; ++i) {
            // Ten milliseconds pass before each timer call: the usual 60 turns make 600 ms, and
            // the port's 260 make 2600 ms.
            clockMs += 10;
            machine->handleTimer();
        }
        frame = support::screenshot(file);
        ASSERT_TRUE(frame) << platform::Lib::lastError();
    }
    unsigned brightest(int x0, int y0, int x1, int y1) const { return support::brightest(*frame, x0, y0, x1, y1); }
    int clockMs = 0;
    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<platform::BitmapData> frame;
};

}  // namespace

TEST_F(HudScreenshots, InPort) {
    auto port = scenes::DockedScene::create();
    port->definition = std::make_shared<definitions::world::DockLocationDefinition>();
    port->definition->description = "A port of call.";
    run(port, [] {
        const char* locations[][2] = {{"commodities", "Market"}, {"bar", "Bar"}, {"mechanic", "Mechanic"}};
        for (const auto& l : locations) {
            auto location = docked::TradeLocation::create();
            location->type = l[0];
            location->typeDisplayName = l[1];
            location->doWindow = true;
        }
        // The port builds its own display when it is set up, and fades in over 200 ticks.
    }, "hud-port.png", 260);
    // The threshold is low on purpose for art that may change: one pixel of 0x40 or more is
    // enough, while an undrawn dark area fails.
    EXPECT_GE(brightest(10, 500, 100, 590), 0x40u) << "the captain's face";
    EXPECT_GE(brightest(140, 545, 500, 590), 0x40u) << "the ability icons";
}

TEST_F(HudScreenshots, OnTheMap) {
    auto map = scenes::GalaxyScene::create();
    // Without this flag the map counts as the overview, whose display draws nothing.
    map->solarSystem = true;
    run(map, [] { gui::PlayerUserInterface::create(); }, "hud-map.png");
    EXPECT_GE(brightest(10, 500, 100, 590), 0x40u) << "the captain's face";
    EXPECT_GE(brightest(20, 150, 110, 400), 0x40u) << "the side buttons";
}
