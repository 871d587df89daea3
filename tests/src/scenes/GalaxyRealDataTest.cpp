// The galaxy map on the game's own data: every lane of every system binds to two places,
// jump gates come in pairs, each system has places where traders and pirates can start, a
// long run of the first system keeps it populated without harming the player's ship, and a
// pirate met in flight is bought off with a small bribe.

#include <gtest/gtest.h>

#include <string>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogPromptOption.h"
#include "dialog/DialogPromptStage.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "platform/Files.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "scenes/GalaxyScene.h"

using definitions::factions::FactionDefinition;
using scenes::GalaxyScene;

namespace {

class RealGalaxy : public ::testing::Test {
protected:
    std::shared_ptr<base::WorldData> world;
    void SetUp() override {
        // Seeded before the world is made: its captain's face decides how often a stranger's
        // face is drawn again, so every later draw of the run depends on it.
        core::PlainRandom::seed(1);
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
        // Each ship that is not a trader leaves again, so the tries do not fill the places.
        for (int i = 0; i < 40 && !trader; ++i) {
            const auto ship = map->createNpcShip();
            if (!ship) continue;
            trader = ship->isAShip && ship->factionNumber != FactionDefinition::FACTION_PIRATES;
            ship->remove();
        }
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

TEST_F(RealGalaxy, APirateMetInFlightIsBoughtOffWithASmallBribe) {
    core::PlainRandom::seed(1);
    const auto map = open(1);
    run(50);
    auto& player = *world->player;
    player.money = 100000;
    player.factionAffiliation[static_cast<std::size_t>(FactionDefinition::FACTION_PIRATES)] = 0;
    ASSERT_TRUE(map->playerIcon);
    qor::Machine::currentlyUpdatingScene = map;
    const auto pirate = galaxy::NpcShipIcon::create();
    pirate->setFaction(FactionDefinition::FACTION_PIRATES, 1, 8);
    pirate->position->x = map->playerIcon->position->x;
    pirate->position->y = map->playerIcon->position->y;
    std::shared_ptr<dialog::DialogClassBattle> prompt;
    for (int k = 0; k < 20 && !prompt; ++k) {
        run(1);
        for (const auto& e : *map->entities->every<dialog::DialogClassBattle>())
            if (!e->_removed) prompt = std::static_pointer_cast<dialog::DialogClassBattle>(e);
    }
    ASSERT_TRUE(prompt) << "the contact opens the negotiation";
    EXPECT_EQ(prompt->context, "beingattacked");
    EXPECT_EQ(prompt->character, pirate->character);
    EXPECT_FALSE(prompt->defaultText.empty()) << "the pirates' own words";

    // Clicks on an answer's centre, as the headless mouse gives them.
    const auto answer = [&prompt, &map](const std::string& name) {
        run(110);  // the answers slide in
        const auto shown = prompt->getOptionDisplay(name);
        ASSERT_TRUE(shown) << name;
        if (name == "bribe2") shown->opt->success = true;  // the roll is settled when offered: steer it
        if (!shown->getImage()) shown->setImage(qor::flash::display::Image::create(400, 50));
        shown->pickByPixel = false;
        shown->preRender();
        // The answer stands on the screen: its place on the map less the camera's.
        const auto& camera = *map->view->camera;
        const int x = static_cast<int>(shown->getGlobalX() - camera.x);
        const int y = static_cast<int>(shown->getGlobalY() - camera.y);
        qor::InputManager::mouse->handleMouseMove(x, y);
        qor::InputManager::mouse->handleMouseClick(x, y);
        run(1);
    };
    answer("bribe");
    answer("bribe2");
    ASSERT_TRUE(prompt->hitQueue) << "the roll";
    run(60);
    for (int k = 0; k < 2; ++k) {
        qor::InputManager::mouse->handleMouseClick(0, 0);
        run(1);
    }
    run(1);
    EXPECT_EQ(player.money, 100000 - prompt->halfBribeAmount());
    EXPECT_GT(prompt->halfBribeAmount(), 0);
    answer("End");
    EXPECT_TRUE(pirate->character->pacified);
    EXPECT_TRUE(prompt->removing);
    EXPECT_EQ(world->player_battle_data->outcome, definitions::PlayerBattleData::OUTCOME_PLAYER_SURVIVED);
}
