#include "scenes/PlayerMapScenes.h"

#include <memory>

#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "dialog/DialogPromptSabotageEnd.h"
#include "galaxy/NpcShipIcon.h"
#include "qor/Machine.h"
#include "qor/game/EntityManager.h"
#include "scenes/BattleScene.h"
#include "scenes/DialogScene.h"
#include "scenes/GalaxyScene.h"

namespace scenes {

namespace {

using definitions::character::PlayerDefinition;
using qor::game::Scene;

const GalaxyScene* playerMapOf(const Scene& scene) { return dynamic_cast<const GalaxyScene*>(&scene); }

bool playerMapIsMap(const Scene& scene) { return playerMapOf(scene) != nullptr; }

int playerMapSystem(const Scene& scene) {
    const auto* map = playerMapOf(scene);
    return map ? map->worldNumber : 0;
}

bool playerMapIsSolarSystem(const Scene& scene) {
    const auto* map = playerMapOf(scene);
    return map && map->solarSystem;
}

bool playerMapRunsQuests(const Scene& scene) { return dynamic_cast<const GameScene*>(&scene) != nullptr; }

// Pacifies every ship on the map, of every faction.
void playerMapPacifyShips(Scene& map) {
    if (!map.entities) return;
    for (const auto& entity : *map.entities->every<galaxy::NpcShipIcon>()) {
        if (entity->_removed) continue;
        const auto icon = std::static_pointer_cast<galaxy::NpcShipIcon>(entity);
        if (icon->character) icon->character->pacified = true;
        icon->chasingPlayer = false;
    }
}

// The overview, the map of the player's solar system over it unless the player is between
// systems, and the opening dialog over both when asked for. The captain played is told what
// the game tells a captain once (the escape pod's workings, the first battle's firing hint)
// whatever a captain played before him was told.
void playerMapStartScenes(qor::Machine& machine, const PlayerDefinition& player, bool playIntro) {
    GalaxyScene::hasHadEscapePodInstructions = false;
    BattleScene::clickToFireCreated = false;
    auto overview = GalaxyScene::create();
    if (player.currentWorld == 0) {
        overview->defaultPlanetNumber = player.currentPlanet;
        machine.pushScene(overview);
    } else {
        overview->defaultPlanetNumber = player.currentWorld;
        machine.pushScene(overview);
        auto system = GalaxyScene::create();
        system->defaultPlanetNumber = player.currentPlanet;
        system->worldNumber = player.currentWorld;
        system->solarSystem = true;
        machine.pushScene(system);
    }
    if (!playIntro) return;
    auto intro = DialogScene::create();
    intro->dialogNumber = 0;
    intro->dialogFile = "dialog_derader.dat";
    machine.pushScene(intro);
}

void playerMapSabotageEnded() { dialog::DialogPromptSabotageEnd::create(); }

}  // namespace

void PlayerMapScenes::install() {
    PlayerDefinition::MapActs acts;
    acts.isMap = &playerMapIsMap;
    acts.systemNumber = &playerMapSystem;
    acts.isSolarSystem = &playerMapIsSolarSystem;
    acts.runsQuests = &playerMapRunsQuests;
    acts.pacifyShips = &playerMapPacifyShips;
    acts.startScenes = &playerMapStartScenes;
    acts.sabotageEnded = &playerMapSabotageEnded;
    PlayerDefinition::setMapActs(acts);
}

}  // namespace scenes
