#pragma once
// A running world whose galaxy is built in memory: one solar system (number 1) with the
// places and lanes a test puts there, the nine factions, and a machine to push maps on.
// Dock records are numbered like the game's, (system - 1) x 1000 + k.

#include <memory>
#include <string>

#include "base/WorldData.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/TradeLaneDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"
#include "src/support/RunningWorld.h"

namespace support {

class FixtureGalaxy {
public:
    using Dock = std::shared_ptr<definitions::world::DockLocationDefinition>;

    std::shared_ptr<base::WorldData> world;
    std::shared_ptr<definitions::world::GalaxyDefinition> galaxy;
    std::shared_ptr<definitions::world::SolarSystemDefinition> system;
    std::shared_ptr<qor::Machine> machine;

    FixtureGalaxy() {
        base::WorldData::loadDone = true;
        world = runningWorld();
        for (int i = 0; i < base::WorldData::FACTION_RECORDS; ++i) {
            auto faction = std::make_shared<definitions::factions::FactionDefinition>();
            faction->number = i;
            world->factions.push_back(faction);
        }
        world->player_battle_data = definitions::PlayerBattleData::create();
        world->definition = std::make_shared<definitions::world::WorldDefinition>();
        galaxy = std::make_shared<definitions::world::GalaxyDefinition>();
        world->definition->galaxies.push_back(galaxy);
        system = std::make_shared<definitions::world::SolarSystemDefinition>();
        system->number = 1;
        galaxy->solarSystems.push_back(system);
        machine = qor::Machine::create(960, 600);
    }
    // The maps and their objects refer to each other until the machine lets them go.
    ~FixtureGalaxy() { qor::Machine::reset(); }
    FixtureGalaxy(const FixtureGalaxy&) = delete;
    FixtureGalaxy& operator=(const FixtureGalaxy&) = delete;

    // One tick of the top scene, as the machine's timer runs it.
    void tick() const {
        machine->internalCycle();
        if (const auto step = machine->cycle) step();
    }

    // A place of system 1 with its dock record k; a faction of -1 leaves the dock without one.
    Dock place(int k, double x, double y, int faction = -1, int minimumSkill = 0) {
        if (galaxy->dockLocations.size() <= static_cast<std::size_t>(k)) galaxy->dockLocations.resize(static_cast<std::size_t>(k) + 1);
        auto dock = std::make_shared<definitions::world::DockLocationDefinition>();
        dock->number = k;
        dock->name = "place " + std::to_string(k);
        dock->factionNumber = faction;
        dock->faction = world->getFaction(faction);
        dock->minimumSkill = minimumSkill;
        galaxy->dockLocations[static_cast<std::size_t>(k)] = dock;
        auto location = std::make_shared<definitions::world::LocationDefinition>();
        location->x = x;
        location->y = y;
        location->number = k;
        location->imageName = "planet0001.png";
        system->allLocations.push_back(location);
        return dock;
    }

    void lane(double x, double y, bool danger = false) {
        auto lane = std::make_shared<definitions::world::TradeLaneDefinition>();
        lane->x = x;
        lane->y = y;
        lane->invisible = danger;
        system->tradeLanes.push_back(lane);
    }

    // The map of system 1, set up as the machine's top scene.
    std::shared_ptr<scenes::GalaxyScene> open(int startPlanet = -1) {
        auto map = scenes::GalaxyScene::create();
        map->worldNumber = 1;
        map->solarSystem = true;
        map->defaultPlanetNumber = startPlanet;
        machine->pushScene(map);
        return map;
    }
};

}  // namespace support
