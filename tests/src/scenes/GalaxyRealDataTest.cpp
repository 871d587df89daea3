// The galaxy map on the game's own data: every lane of every system binds to two places,
// jump gates come in pairs, each system has places where traders and pirates can start, and
// a long run of the first system keeps it populated without harming the player's ship.

#include <gtest/gtest.h>

#include <string>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/TradeLane.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "scenes/GalaxyScene.h"

using definitions::factions::FactionDefinition;
using scenes::GalaxyScene;

namespace {

class RealGalaxy : public ::testing::Test {
protected:
    std::shared_ptr<base::WorldData> world;
    void SetUp() override {
        platform::Files::setDataDir(std::string(VELLUMAR_SOURCE_DIR) + "/data");
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
        ASSERT_TRUE(world);
    }
    void TearDown() override {
        qor::Machine::reset();
        platform::Files::reset();
    }
    const definitions::world::GalaxyDefinition& galaxy() const { return *world->definition->galaxies[0]; }

    std::shared_ptr<GalaxyScene> open(int system) {
        qor::Machine::reset();
        auto machine = qor::Machine::create(960, 600);
        auto map = GalaxyScene::create();
        map->worldNumber = system;
        map->solarSystem = true;
        machine->pushScene(map);
        return map;
    }
    // Ticks of the top scene, as the machine's timer runs them.
    static void run(int ticks) {
        const auto machine = qor::Machine::singleton;
        for (int i = 0; i < ticks; ++i) {
            machine->internalCycle();
            if (const auto step = machine->cycle) step();
        }
    }
};

}  // namespace

TEST_F(RealGalaxy, EveryLaneBindsAndEverySystemTakesTradersAndPirates) {
    core::PlainRandom::seed(1);
    for (std::size_t s = 1; s <= galaxy().solarSystems.size(); ++s) {
        // The systems beyond the gates no captain reaches yet have no places.
        if (galaxy().solarSystems[s - 1]->allLocations.empty()) continue;
        const auto map = open(static_cast<int>(s));
        int bound = 0;
        for (const auto& lane : *map->entities->every<galaxy::TradeLane>()) bound += !lane->_removed;
        EXPECT_EQ(bound, static_cast<int>(galaxy().solarSystems[s - 1]->tradeLanes.size())) << "system " << s;
        EXPECT_GT(map->countNpcShips(), 0) << "system " << s;

        for (const auto& ship : *map->entities->every<galaxy::NpcShipIcon>()) ship->remove();
        EXPECT_TRUE(map->createNpcShip(true)) << "a pirate in system " << s;
        bool trader = false;
        for (int i = 0; i < 40 && !trader; ++i)
            if (const auto ship = map->createNpcShip(); ship && ship->isAShip && ship->factionNumber != 1) trader = true;
        EXPECT_TRUE(trader) << "a trader in system " << s;
    }
}

TEST_F(RealGalaxy, JumpGatesComeInPairs) {
    const auto& docks = galaxy().dockLocations;
    int gates = 0;
    for (std::size_t s = 1; s <= galaxy().solarSystems.size(); ++s) {
        for (const auto& location : galaxy().solarSystems[s - 1]->allLocations) {
            if (location->imageName.find("jumpgate") == std::string::npos) continue;
            gates += 1;
            const int target = docks[static_cast<std::size_t>(location->number)]->targetSolarSystem;
            if (target < 1) continue;  // a dead gate leads nowhere
            bool back = false;
            for (const auto& there : galaxy().solarSystems[static_cast<std::size_t>(target - 1)]->allLocations)
                back = back || (there->imageName.find("jumpgate") != std::string::npos &&
                                docks[static_cast<std::size_t>(there->number)]->targetSolarSystem == static_cast<int>(s));
            EXPECT_TRUE(back) << "the gate of system " << s << " to " << target;
        }
    }
    EXPECT_GE(gates, 6) << "the open systems are joined";
}

TEST_F(RealGalaxy, ALongRunOfTheFirstSystemStaysFullAndHarmless) {
    core::PlainRandom::seed(1);
    const auto map = open(1);
    auto& player = *world->player;
    ASSERT_FALSE(player.ships.empty());
    run(30000);
    EXPECT_GE(map->countNpcShips(), map->solarSystemShips);
    EXPECT_GE(player.ships[0]->health, 1);
    EXPECT_EQ(world->ticks, 30000);
}
