/*
 * Runs the tick of the galaxy and system maps: arrival, music, camera, the results of battles,
 * mining drones and what the story makes visible. _update() calls one small method per concern,
 * and each returns early when the player, the world or the icon it needs is absent. Some steps run
 * only on a system's map, others only on the overview, told apart by solarSystem. Battles report
 * back through worldData's battle record, which is consumed once. The static members carry a gate
 * journey from one map to another and are restored by reset().
 */
#include "scenes/GalaxyScene.h"

#include <algorithm>
#include <cmath>

#include "base/QuestLogic.h"
#include "definitions/Quotes.h"
#include "definitions/world/SalePricing.h"
#include "base/WorldData.h"
#include "core/StaticReset.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageGalfordOpen.h"
#include "definitions/quest/QuestStageRobinGoodEncounter.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "dialog/DialogPrompt.h"
#include "galaxy/LootDestination.h"
#include "galaxy/MiningDrone.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PathfindGalaxy.h"
#include "galaxy/PhenomenonManager.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/ShipExplosion.h"
#include "galaxy/TradeLane.h"
#include "gui/LargeIcon.h"
#include "gui/LevelUpNotify.h"
#include "gui/MiscPrompt.h"
#include "gui/PlayerUserInterface.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/Config.h"
#include "qor/audio/AudioScene.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityManager.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Point.h"

namespace scenes {

using definitions::factions::FactionDefinition;
using galaxy::NpcShipIcon;
using qor::game::Entity;
using qor::tools::Interpolation;

int GalaxyScene::targetSolarSystem = -1;
int GalaxyScene::fromSolarSystem = -1;
double GalaxyScene::fadeSpeed = 0.02;
double GalaxyScene::slowFadeSpeed = 0.005;
bool GalaxyScene::hasHadEscapePodInstructions = false;
CORE_RESET(GalaxyScene::reset);

namespace {

constexpr double CAMERA_FOLLOW = 0.95;
constexpr double SHIP_ABOVE_MIDDLE = 36;
constexpr double ACT_THREE_LOYALTY = 0.5;
constexpr int DRONES_PER_PLANET = 3;

}  // namespace

// These values repeat the initialisers above; change both together, or a reset will leave a
// different state from a fresh start.
void GalaxyScene::reset() {
    targetSolarSystem = -1;
    fromSolarSystem = -1;
    fadeSpeed = 0.02;
    slowFadeSpeed = 0.005;
    hasHadEscapePodInstructions = false;
}

std::shared_ptr<GalaxyScene> GalaxyScene::create() {
    auto scene = std::make_shared<GalaxyScene>();
    scene->construct();
    return scene;
}

void GalaxyScene::construct() {
    // A map begins as the overview with no default planet; whoever wants a system's map sets
    // solarSystem after create().
    defaultPlanetNumber = -1;
    solarSystem = false;
    GameScene::construct();
}

void GalaxyScene::decodePortAhead(Sheets sheets) {
    // Only sheets still decoding are dropped, and only if the new port doesn't want them too; a
    // finished sheet is left as it is.
    for (const auto& sheet : portAhead_)
        if (sheet->decoding() && std::find(sheets.begin(), sheets.end(), sheet) == sheets.end()) sheet->clear();
    portAhead_.clear();
    for (auto& sheet : sheets) {
        if (sheet->ready() || sheet->decoding()) continue;
        sheet->requestDecode();
        portAhead_.push_back(std::move(sheet));
    }
}

void GalaxyScene::cleanUp() {
    GameScene::cleanUp();
    portAhead_.clear();
    // The map's objects refer back to it and to each other.
    npcShipIconMousedOver = nullptr;
    phenomenaManager = nullptr;
    pathfinding = nullptr;
    questLogic = nullptr;
    allPlanets.clear();
    planetDecals.clear();
    lanes_.clear();
    nameDisplay = backing = nullptr;
    playerIcon = nullptr;
    playerUserInterface = nullptr;
}

void GalaxyScene::handlePop() {
    if (questLogic) questLogic->helpBoxTicks = 0;
    // A prompt that was fading out when the map was covered would otherwise linger over it.
    if (!entities) return;
    // Prompts are gathered first and removed in a second loop, so the list of entities isn't
    // walked while remove() may be changing it.
    std::vector<std::shared_ptr<Entity>> closing;
    for (const auto& e : *entities->every<dialog::DialogPrompt>())
        if (!e->_removed && static_cast<const dialog::DialogPrompt&>(*e).removing) closing.push_back(e);
    for (const auto& prompt : closing) prompt->remove();
}

// ---- One tick

void GalaxyScene::update() {
    // The grid is open for as long as this local lives, which is the whole of the base's tick. It
    // must keep a name: an unnamed temporary would be gone before GameScene::update() starts.
    const galaxy::ShipGrid::Opening open(shipGrid, entities.get());
    GameScene::update();
}

void GalaxyScene::_update() {
    // Worked out before anything else, so that whatever calls inAct3() later in the tick gets this
    // tick's answer.
    act3_ = computeAct3();
    wrapMoney();
    arriveAfterGate();
    updateMusic();
    updateEscapePod();
    if (worldData) worldData->update();
    updateLevelUp();
    updateCamera();
    if (solarSystem) updateHunted();
    if (backing) {
        // The backing moves half as far as the camera: a camera x of 200 puts it at 500, and 400
        // puts it at 600.
        backing->position->x = view->camera->x / 2 + 400;
        backing->position->y = view->camera->y / 2 + 300;
    }
    if (ticks > SPAWN_START_TICKS) updateSpawning();
    updateMousedOverShip();
    if (phenomenaManager) phenomenaManager->update();
    if (questLogic) questLogic->update();
    updateBattleAftermath();
    if (solarSystem) updateBountyHunters();
    updateMiningDrones();
    updateQuestVisibility();
    GameScene::_update();
}

// A balance below zero (a ransom taken without a check) is no balance at all.
void GalaxyScene::wrapMoney() {
    // Nothing wraps here, whatever the name says: a balance of -250 becomes 0, and positive
    // amounts are not touched.
    if (playerDefinition && playerDefinition->money < 0) playerDefinition->setMoney(0);
}

void GalaxyScene::arriveAfterGate() {
    // Applies to the overview alone, from the eleventh tick on, and only while a gate has named a
    // target; -1 means none.
    if (ticks <= GATE_ARRIVAL_TICKS || solarSystem || targetSolarSystem == -1 || !playerIcon) return;
    for (const auto& planet : allPlanets) {
        if (planet->number != targetSolarSystem) continue;
        // Arrival takes more than one tick: the ship is sent towards the system until it is on it,
        // and a later tick lands it there.
        if (playerIcon->onPlanet != planet) playerIcon->target = planet;
        else playerIcon->landOnPlanet(planet);
    }
}

void GalaxyScene::updateMusic() {
    const auto audio = qor::audio::AudioScene::getSingleton();
    if (!audio) return;
    // No track is changed before the theme has finished. After that, a wanted level above zero
    // picks the wanted music, and the check that it is already playing keeps it from being set
    // again every tick.
    if (audio->isMusicFinished("theme-music.mp3")) {
        if (playerDefinition && playerDefinition->getWantedLevel() > 0) {
            if (!audio->isMusicPlaying("wanted-music.mp3")) audio->setMusic("wanted-music.mp3");
        } else {
            audio->setMusic("galaxy0000.mp3");
        }
    }
    audio->update();
}

void GalaxyScene::updateEscapePod() {
    if (!playerDefinition || playerDefinition->ships.empty()) return;
    if (!std::dynamic_pointer_cast<definitions::ship::ShipDefinitionEscape>(playerDefinition->ships[0])) return;
    // Cleared on every tick spent in the pod, ahead of the guard below, so it doesn't depend on
    // whether the help has been shown.
    playerDefinition->sabotagedEnginesTimer = 0;
    // Told once a run how the pod differs from a ship, when nothing else is open.
    if (!guiLayerOK(0) || hasHadEscapePodInstructions) return;
    const auto help = gui::MiscPrompt::create();
    help->_name = "Escape Pod";
    help->_text = definitions::Quotes::getSingleton()->get("misc", "escapehelp");
    // The flag is static, so a newly created map doesn't repeat the help; reset() allows it again.
    hasHadEscapePodInstructions = true;
}

// A level gained at a port or in a battle is announced once the map has nothing else open.
void GalaxyScene::updateLevelUp() {
    if (guiLayerNumber != 0 || !playerDefinition || !playerDefinition->doLevelUpDisplay) return;
    // The request is cleared as the notice is made, so one level gain opens one notice.
    playerDefinition->doLevelUpDisplay = false;
    gui::LevelUpNotify::create();
}

void GalaxyScene::updateCamera() {
    if (!playerIcon || !view || !view->camera) return;
    // The interpolation starts from 0, not from the camera's present place, so the camera stands
    // at 95 percent of the centring offset: 1000 gives 950. The ship thus drifts from the middle
    // of the window the farther it is from the map's origin.
    view->camera->x = Interpolation::linearInterpolate(
        0, playerIcon->position->x - qor::Config::gameWindowWidth / 2.0, CAMERA_FOLLOW);
    view->camera->y = Interpolation::linearInterpolate(
        0, playerIcon->position->y - qor::Config::gameWindowHeight / 2.0 + SHIP_ABOVE_MIDDLE, CAMERA_FOLLOW);
}

void GalaxyScene::updateMousedOverShip() {
    // Worked out afresh each tick, so a ship that was left or removed isn't kept. Where icons
    // overlap, the first in the list wins.
    npcShipIconMousedOver = nullptr;
    if (!entities) return;
    for (const auto& e : *entities->every<NpcShipIcon>()) {
        if (e->_removed || !static_cast<NpcShipIcon&>(*e).mOver()) continue;
        npcShipIconMousedOver = std::static_pointer_cast<NpcShipIcon>(e);
        return;
    }
}

void GalaxyScene::updateBattleAftermath() {
    const auto record = worldData ? worldData->player_battle_data : nullptr;
    // The record stays pending until battleResultHandled() at the end, so everything between
    // happens once per battle and not once per tick.
    if (!record || !record->battleResultPending()) return;
    if (record->loser_overlays && record->loser_positions) {
        // Stays null when the battle recorded no loot destinations, and is passed on as null;
        // entries of another type are left out.
        galaxy::ShipExplosion::Destinations destinations;
        if (record->loot_destinations) {
            destinations = std::make_shared<galaxy::ShipExplosion::Destinations::element_type>();
            for (const auto& d : *record->loot_destinations)
                if (auto destination = std::dynamic_pointer_cast<galaxy::LootDestination>(d))
                    destinations->push_back(std::move(destination));
        }
        galaxy::ShipExplosion::create(record->loser_overlays, record->loser_positions, destinations,
                                      record->outcome == definitions::PlayerBattleData::OUTCOME_PLAYER_DESTROYED);
    }
    const int enemy = record->enemy_faction;
    // The test is a range, so it relies on the faction numbers from KOTH to RUSTBACKERS lying
    // together; both ends count.
    const bool lawful = enemy >= FactionDefinition::FACTION_KOTH && enemy <= FactionDefinition::FACTION_RUSTBACKERS;
    const auto enemyShip = std::dynamic_pointer_cast<galaxy::NpcShipIcon>(record->galaxy_icon);
    const bool pacified = enemyShip && enemyShip->character && enemyShip->character->pacified;
    // Wanted level rises only for a pirating player who fought one of these factions, and not if
    // the enemy's character was pacified.
    if (playerDefinition && playerDefinition->pirating && lawful && !pacified) {
        using Battle = definitions::PlayerBattleData;
        // Winning costs most at 10000, fleeing or surviving 8000, being destroyed 6000; with any
        // other outcome it stays 0 and the level is not changed.
        int rise = 0;
        if (record->outcome == Battle::OUTCOME_PLAYER_DESTROYED) rise = 6000;
        if (record->outcome == Battle::OUTCOME_PLAYER_FLED || record->outcome == Battle::OUTCOME_PLAYER_SURVIVED) rise = 8000;
        if (record->outcome == Battle::OUTCOME_PLAYER_WON) rise = 10000;
        if (rise > 0) playerDefinition->modifyWantedLevel(rise);
    }
    record->battleResultHandled();
}

// A mined planet always has its drones: when the last is gone, three new ones come.
void GalaxyScene::updateMiningDrones() {
    if (!playerDefinition) return;
    auto& mining = playerDefinition->miningProgress;
    const int system = playerDefinition->currentWorld;
    if (system < 0) return;
    // Rows are indexed by system, so system 7 needs eight of them; added rows are empty and call
    // for no drones. The reference below is taken after the resize, which may move the rows. A
    // negative system has to be turned away first, as the cast would make it a huge index.
    if (mining.size() <= static_cast<std::size_t>(system)) mining.resize(static_cast<std::size_t>(system) + 1);
    const auto& progress = mining[static_cast<std::size_t>(system)];
    for (std::size_t i = 0; i < progress.size(); ++i) {
        if (progress[i] == 0) continue;
        // The index in the progress row is the planet's number, not its place in allPlanets, hence
        // the search. A number with no planet on this map is skipped.
        const auto planet = std::find_if(allPlanets.begin(), allPlanets.end(),
                                         [&](const Planet& p) { return p->number == static_cast<int>(i); });
        if (planet == allPlanets.end()) continue;
        bool tended = false;
        for (const auto& e : *entities->every<galaxy::MiningDrone>())
            tended = tended || (!e->_removed && static_cast<galaxy::MiningDrone&>(*e).planet.lock() == *planet);
        // One remaining drone is enough to hold back the next three.
        if (tended) continue;
        for (int d = 0; d < DRONES_PER_PLANET; ++d) galaxy::MiningDrone::create(*planet, system, (*planet)->number);
    }
}

void GalaxyScene::updateQuestVisibility() {
    // The story's scripted encounters show every planet while they run.
    forcePlanetsVisible = false;
    // With no player, quest or stage, a null pointer passes through both casts below and the flag
    // ends up false.
    const auto quest = playerDefinition ? playerDefinition->getCurrentQuest() : nullptr;
    const auto stage = quest ? quest->currentStage() : nullptr;
    forcePlanetsVisible = std::dynamic_pointer_cast<definitions::quest::QuestStageGalfordOpen>(stage) ||
                          std::dynamic_pointer_cast<definitions::quest::QuestStageRobinGoodEncounter>(stage);
}

// Three things must hold: a first quest exists, loyalty to the first faction is below 0.5, and act
// is at least 2. With act 2, a loyalty of 0.49 gives true and 0.5 gives false.
bool GalaxyScene::computeAct3() const {
    if (!playerDefinition || playerDefinition->quests.empty() || !playerDefinition->quests[0]) return false;
    if (playerDefinition->factionAffiliation.empty() || playerDefinition->factionAffiliation[0] >= ACT_THREE_LOYALTY)
        return false;
    return playerDefinition->act >= ACT_THREE;
}

// Returns the value stored at the start of the tick, so a change of act or loyalty during a tick
// shows from the next one.
bool GalaxyScene::inAct3() { return act3_; }

std::shared_ptr<definitions::item::ItemDefinition> GalaxyScene::getActiveBridgeItem(ItemKindTest isKind) {
    if (!playerUserInterface) return nullptr;
    // The first matching icon in use is returned. activeBridgeItem() casts the result statically,
    // so isKind must accept only items that really are of the wanted type.
    for (const auto& icon : playerUserInterface->abilityIcons)
        if (icon && icon->inUse && icon->definition && isKind(*icon->definition)) return icon->definition;
    return nullptr;
}

CORE_REGISTER(GalaxyScene) {
    CORE_ADD_FIELDS(GalaxyScene, npcShipIconMousedOver, solarSystem, playerDefinition, worldNumber, allPlanets,
                    forcePlanetsVisible, name, nameDisplay, pricing, playerIcon, playerUserInterface, definition,
                    planetDecals, defaultPlanetNumber, backing, creatingShip, solarSystemShips, questLogic,
                    allPlanetsRevealed, createNoShips, pathfinding, phenomenaManager)
    b.staticField("targetSolarSystem", &GalaxyScene::targetSolarSystem);
    // The two gate statics are registered apart from the fields, as they belong to the class and
    // not to one map.
    b.staticField("fromSolarSystem", &GalaxyScene::fromSolarSystem);
}

}  // namespace scenes
