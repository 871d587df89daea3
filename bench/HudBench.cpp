// Cost of one tick of the heads-up display in port, as full as it gets: ten ability icons,
// eleven side buttons, the news marquee, the captain's portrait, the bars, the notoriety
// read-out and a tool tip shown, with the pointer resting on a warning-free console. The
// scene's whole update is timed, so the figure is everything the display and its widgets do
// in a tick.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "base/WorldData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItemShield.h"
#include "definitions/item/SpecialWeaponLaserBay.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "docked/TradeLocation.h"
#include "gui/PlayerUserInterface.h"
#include "gui/MinimizingButton.h"
#include "objects/ToolTip.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Mouse.h"
#include "scenes/DockedScene.h"

namespace {

std::shared_ptr<definitions::ship::ShipDefinition> fullyFittedShip() {
    auto hull = definitions::ship::ShipDefinition::create();
    for (int i = 0; i < 4; ++i) {
        auto bay = definitions::item::SpecialWeaponLaserBay::create();
        bay->im = qor::resource::Resources::getImage("bay-pulselance.png");
        bay->shortName = "Lance";
        hull->specialWeapons.push_back(bay);
    }
    for (int i = 0; i < 6; ++i) {
        auto device = definitions::item::BridgeItemShield::create();
        device->im = qor::resource::Resources::getImage("shield0000.png");
        device->shortName = "Shield";
        device->quantity = 3;
        hull->bridge.push_back(device);
    }
    hull->totalHealth = hull->health = 100;
    return hull;
}

void BM_HudTickInPort(benchmark::State& state) {
    bench::HeadlessGame game({.sheets = bench::Names{"interface", "icons", "portraits", "portrait0003"},
                              .worldMayBuild = false});
    auto world = std::make_shared<base::WorldData>();
    world->player = std::make_shared<definitions::character::PlayerDefinition>();
    world->player->portraitName = "portrait0003";
    world->player->ships = {fullyFittedShip()};
    base::WorldData::_singleton = world;
    auto scene = scenes::DockedScene::create();
    scene->definition = std::make_shared<definitions::world::DockLocationDefinition>();
    scene->definition->description = "A port of call.";
    scene->definition->ads = {"Ore prices climb as the mines close.", "A new captain docks today."};
    qor::Machine::currentlyUpdatingScene = scene;
    qor::Machine::currentScene = scene;
    qor::InputManager::mouse->setScene(scene);
    const char* locations[][2] = {{"commodities", "Market"}, {"shipbuilder", "Ships"}, {"bar", "Bar"},
                                  {"shipitems", "Ship Items"}, {"mechanic", "Mechanic"}};
    for (const auto& l : locations) {
        auto location = docked::TradeLocation::create();
        location->type = l[0];
        location->typeDisplayName = l[1];
        location->doWindow = true;
    }
    const auto ui = gui::PlayerUserInterface::create();
    qor::InputManager::mouse->handleMouseMove(50, 560);
    // A tool tip asked for every tick, as a control under the pointer asks for it.
    const auto tip = [&] { objects::ToolTip::createOver(ui->dockButton, "Take off from this port"); };
    for (int i = 0; i < 100; ++i) {  // past the first ticks' set-up and the tip's delay
        tip();
        scene->update();
    }
    for (auto _ : state) {
        qor::InputManager::mouse->cycle();
        tip();
        scene->update();
    }
    qor::Machine::currentlyUpdatingScene = nullptr;
    qor::Machine::currentScene = nullptr;
}
BENCHMARK(BM_HudTickInPort)->Unit(benchmark::kMicrosecond);

}  // namespace
