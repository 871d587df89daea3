#include "scenes/GalaxyScene.h"

#include <algorithm>
#include <cmath>

#include "base/QuestLogic.h"
#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "definitions/DefinitionFile.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/Quotes.h"
#include "definitions/SceneImage.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageGalfordOpen.h"
#include "definitions/quest/QuestStageRobinGoodEncounter.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/SalePricing.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/TradeLaneDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/DialogPrompt.h"
#include "galaxy/NpcShipBeacon.h"
#include "galaxy/NpcShipCrates.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/MiningDrone.h"
#include "galaxy/NpcShipRuins.h"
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
#include "init/Config.h"
#include "objects/SpaceDust.h"
#include "qor/audio/AudioScene.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/Resources.h"
#include "qor/resource/SpriteSheet.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace scenes {

using definitions::character::PlayerDefinition;
using definitions::factions::FactionDefinition;
using galaxy::NpcShipIcon;
using galaxy::PlanetIcon;
using galaxy::TradeLane;
using qor::game::Entity;
using qor::resource::Resources;
using qor::tools::Interpolation;
using qor::tools::Random;

int GalaxyScene::targetSolarSystem = -1;
int GalaxyScene::fromSolarSystem = -1;
double GalaxyScene::fadeSpeed = 0.02;
double GalaxyScene::slowFadeSpeed = 0.005;
bool GalaxyScene::hasHadEscapePodInstructions = false;
CORE_RESET(GalaxyScene::reset);

namespace {

constexpr double CAMERA_START = 0.97;
constexpr double CAMERA_FOLLOW = 0.95;
constexpr double SHIP_ABOVE_MIDDLE = 36;
constexpr double TITLE_X = 794;
constexpr double TITLE_Y = 6;
constexpr double CHANCE_KIND = 0.1;
constexpr int MAX_CHANCE_SHIPS = 2;
constexpr double AMBUSH_CHANCE = 0.1;
constexpr double CHANCE_ENCOUNTER = 0.3;
constexpr double ACT_THREE_LOYALTY = 0.5;
constexpr int BIG_DANGER_ODDS = 200;
constexpr int HUNTERS_PER_LEVEL = 5;
constexpr int DEAD_SHIPS_FOR_ANY_LANE = 3;
constexpr int DRONES_PER_PLANET = 3;

bool galaxyContains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

std::string withoutPng(std::string name) {
    for (std::size_t at = name.find(".png"); at != std::string::npos; at = name.find(".png")) name.erase(at, 4);
    return name;
}

bool isChanceKind(const NpcShipIcon& ship) {
    return dynamic_cast<const galaxy::NpcShipCrates*>(&ship) || dynamic_cast<const galaxy::NpcShipRuins*>(&ship) ||
           dynamic_cast<const galaxy::NpcShipBeacon*>(&ship);
}

}  // namespace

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
    defaultPlanetNumber = -1;
    solarSystem = false;
    GameScene::construct();
}

void GalaxyScene::cleanUp() {
    GameScene::cleanUp();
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

// ---- Building the map

void GalaxyScene::initialise() {
    if (worldData) playerDefinition = worldData->player;
    GameScene::initialise();
    allPlanetsRevealed = false;
    questLogic = base::QuestLogic::create();
    planetDecals.clear();
    allPlanets.clear();
    init::Config::windowHeight = init::Config::gameWindowHeight;
    init::Config::windowWidth = init::Config::gameWindowWidth;
    if (view && view->camera) view->camera->x = view->camera->y = 0;
    chooseDefinition();
    if (!definition) return;
    buildBackground();
    const Planet start = buildPlanets();
    solarSystemShips = static_cast<int>(allPlanets.size()) / PLANETS_PER_EXTRA_SHIP + BASE_SYSTEM_SHIPS;
    buildLanes();
    buildDecals();
    pricing = definition->pricing;
    bindLanes();
    if (solarSystem) phenomenaManager = galaxy::PhenomenonManager::create(self<GalaxyScene>(), definition);
    if (!name.empty()) {
        nameDisplay = Entity::create();
        nameDisplay->setIsScreenCoordinates(true);
        nameDisplay->position->x = TITLE_X;
        nameDisplay->position->y = TITLE_Y;
        nameDisplay->setHandleX(1.0);
        nameDisplay->setHandleY(-1.0);
        nameDisplay->getHelper()->setText(name);
    }
    placePlayer(start);
    act3_ = computeAct3();
    if (solarSystem)
        for (int i = 0; i < solarSystemShips; ++i) createNpcShip();
    linkLanes();
    playerIcon->setLayerByName("AfterPlayer");
    for (int i = 0; i < SPACE_DUST; ++i) objects::SpaceDust::create();
    view->camera->x = Interpolation::linearInterpolate(0, playerIcon->position->x - gameWidth / 2.0, CAMERA_START);
    view->camera->y = Interpolation::linearInterpolate(0, playerIcon->position->y - gameHeight / 2.0, CAMERA_START);
    pathfinding = galaxy::PathfindGalaxy::create();
    pathfinding->setup(*this);
    preloadPictures();
}

void GalaxyScene::chooseDefinition() { definition = definitionToShow(); }

std::shared_ptr<definitions::world::SpaceMapDefinition> GalaxyScene::definitionToShow() const {
    if (!worldData || !worldData->definition || worldData->definition->galaxies.empty()) return nullptr;
    const auto& galaxy = worldData->definition->galaxies[0];
    if (!solarSystem) return galaxy;
    const int index = worldNumber - 1;
    if (index >= 0 && static_cast<std::size_t>(index) < galaxy->solarSystems.size())
        return galaxy->solarSystems[static_cast<std::size_t>(index)];
    return nullptr;
}

GalaxyScene::Sheets GalaxyScene::sheetsAhead() const {
    if (initialised) return GameScene::sheetsAhead();
    Sheets sheets;
    addSheetsOf(sheets, {"asteroid_field0000.png", "shipicon0001.png"});
    // The map's dust, radar rings and pods come from any page of the effects.
    addPagesOf(sheets, "particles");
    if (const auto shown = definitionToShow(); shown && shown->backgroundImage)
        if (auto sheet = shown->backgroundImage->spriteSheet.lock()) sheets.push_back(std::move(sheet));
    addHudSheets(sheets);
    return sheets;
}

void GalaxyScene::buildBackground() {
    if (!definition->backgroundImage) return;
    auto background = Entity::create();
    background->setImage(definition->backgroundImage);
    background->setIsScreenCoordinates(true);
    background->position->x = init::Config::windowWidth / 2.0;
    background->position->y = init::Config::windowHeight / 2.0;
    background->setLayerByName("Background");
    if (background->getWidth() > 0) background->scaleX = init::Config::windowWidth / background->getWidth();
    const auto& tint = definition->backgroundTint;
    if (tint.size() >= 3) {
        background->tintr = tint[0] / 255.0;
        background->tintg = tint[1] / 255.0;
        background->tintb = tint[2] / 255.0;
    }
    if (definition->backgroundFlipX) background->scaleX = -background->scaleX;
    if (definition->backgroundFlipY) background->scaleY = -background->scaleY;
}

GalaxyScene::Planet GalaxyScene::buildPlanets() {
    const auto beacons = Resources::getImageArray("tradelane-marker.png");
    const auto& docks = worldData->definition->galaxies[0]->dockLocations;
    Planet start;
    for (const auto& location : definition->allLocations) {
        auto icon = PlanetIcon::create();
        icon->setImage(Resources::getImage(location->imageName));
        icon->name = withoutPng(location->imageName);
        icon->position->x = location->x;
        icon->position->y = location->y;
        icon->number = location->number;
        icon->scaleX = location->scaleX;
        icon->scaleY = location->scaleY;
        icon->isJumpGate = galaxyContains(icon->name, "jumpgate");
        if (solarSystem) {
            const bool known = location->number >= 0 && static_cast<std::size_t>(location->number) < docks.size() &&
                               docks[static_cast<std::size_t>(location->number)];
            if (!known) continue;
            icon->definition = docks[static_cast<std::size_t>(location->number)];
            icon->faction = icon->definition->faction;
            if (icon->definition->beacon && beacons && !beacons->empty())
                icon->setImage((*beacons)[static_cast<std::size_t>(Random::randInt(0, static_cast<int>(beacons->size()) - 1))]);
            icon->name = icon->definition->name;
        }
        // The ship starts on the gate from the system it came from, unless told a planet.
        if (icon->isJumpGate && defaultPlanetNumber == -1 && icon->definition &&
            icon->definition->targetSolarSystem == fromSolarSystem)
            start = icon;
        if (defaultPlanetNumber == location->number) start = icon;
        icon->setLayerByName("Player");
        allPlanets.push_back(icon);
    }
    if (!start && !allPlanets.empty()) start = allPlanets.front();
    return start;
}

void GalaxyScene::buildLanes() {
    for (const auto& placement : definition->tradeLanes) {
        auto lane = TradeLane::create();
        lane->position->x = placement->x;
        lane->position->y = placement->y;
        lane->isDangerous = placement->invisible;
        lanes_.push_back(lane);
    }
}

void GalaxyScene::buildDecals() {
    std::vector<std::shared_ptr<Entity>> additive;
    for (const auto& decal : definition->decals) {
        auto entity = decal->createEntity();
        if (!entity) continue;
        if (decal->additive) additive.push_back(entity);
        const std::string& image = decal->imName;
        if (galaxyContains(image, "galaxyoverlay")) backing = entity;
        if (galaxyContains(image, "twinkletwinkle") || galaxyContains(image, "atmosphere")) {
            entity->remove();
        } else if (galaxyContains(image, "decal-planet")) {
            planetDecals.push_back(entity);
            entity->setLayerByName("BeforeGUI");
        } else if (galaxyContains(image, "orbitalstation")) {
            entity->setLayerByName("BeforeGUI");
        }
    }
    for (const auto& entity : additive)
        if (!entity->_removed) entity->setLayerByName("BeforeGUI");
}

bool GalaxyScene::between(TradeLane& lane, PlanetIcon& a, PlanetIcon& b) { return lane.between(a, b); }

// Every lane joins the nearest pair of the map's places near it that lie on opposite sides
// of it; the places without a record count too.
void GalaxyScene::bindLanes() {
    std::vector<Planet> icons;
    for (const auto& icon : *entities->every<PlanetIcon>()) icons.push_back(std::static_pointer_cast<PlanetIcon>(icon));
    for (const auto& lane : lanes_) lane->gatherClose(icons);
    for (const auto& lane : lanes_) lane->findEnds();
}

// A lane that found no ends goes; the others join their ends to each other.
void GalaxyScene::linkLanes() {
    std::erase_if(lanes_, [](const auto& lane) {
        if (lane->link(lane)) return false;
        lane->remove();
        return true;
    });
}

void GalaxyScene::placePlayer(const Planet& start) {
    auto ship = galaxy::PlayerShipIcon::create();
    ship->setImage(Resources::getImage("shipicon0001.png"));
    ship->onPlanet = start;
    if (solarSystem && start && start->definition && playerDefinition) {
        const int n = start->definition->number;
        playerDefinition->setPlanetUnlocked(n / 1000, n % 1000, 1.0);
    }
    playerIcon = ship;
    playerUserInterface = gui::PlayerUserInterface::create(ship);
    if (!start) return;
    ship->position->x = start->position->x;
    ship->position->y = start->position->y;
    if (start->definition) {
        // The icon's numbers come from its record on its first tick; unlock by the record now.
        start->galaxyNumber = start->definition->number / 1000;
        start->planetNumber = start->definition->number % 1000;
        start->unlock();
    }
}

std::map<std::string, std::string> GalaxyScene::getExtraData(const core::DynMap& record) {
    std::map<std::string, std::string> out;
    const auto properties = definitions::DefinitionFile::getExtraData(record);
    for (const auto& [key, value] : *properties) out[key] = value.str();
    return out;
}

void GalaxyScene::handlePop() {
    if (questLogic) questLogic->helpBoxTicks = 0;
    // A prompt that was fading out when the map was covered would otherwise linger over it.
    if (!entities) return;
    std::vector<std::shared_ptr<Entity>> closing;
    for (const auto& e : *entities->every<dialog::DialogPrompt>())
        if (!e->_removed && static_cast<const dialog::DialogPrompt&>(*e).removing) closing.push_back(e);
    for (const auto& prompt : closing) prompt->remove();
}

// ---- One tick

void GalaxyScene::update() {
    const galaxy::ShipGrid::Opening open(shipGrid, entities.get());
    GameScene::update();
}

void GalaxyScene::_update() {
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
    if (playerDefinition && playerDefinition->money < 0) playerDefinition->setMoney(0);
}

void GalaxyScene::arriveAfterGate() {
    if (ticks <= GATE_ARRIVAL_TICKS || solarSystem || targetSolarSystem == -1 || !playerIcon) return;
    for (const auto& planet : allPlanets) {
        if (planet->number != targetSolarSystem) continue;
        if (playerIcon->onPlanet != planet) playerIcon->target = planet;
        else playerIcon->landOnPlanet(planet);
    }
}

void GalaxyScene::updateMusic() {
    const auto audio = qor::audio::AudioScene::getSingleton();
    if (!audio) return;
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
    playerDefinition->sabotagedEnginesTimer = 0;
    // Told once a run how the pod differs from a ship, when nothing else is open.
    if (!guiLayerOK(0) || hasHadEscapePodInstructions) return;
    const auto help = gui::MiscPrompt::create();
    help->_name = "Escape Pod";
    help->_text = definitions::Quotes::getSingleton()->get("misc", "escapehelp");
    hasHadEscapePodInstructions = true;
}

// A level gained at a port or in a battle is announced once the map has nothing else open.
void GalaxyScene::updateLevelUp() {
    if (guiLayerNumber != 0 || !playerDefinition || !playerDefinition->doLevelUpDisplay) return;
    playerDefinition->doLevelUpDisplay = false;
    gui::LevelUpNotify::create();
}

void GalaxyScene::updateCamera() {
    if (!playerIcon || !view || !view->camera) return;
    view->camera->x = Interpolation::linearInterpolate(
        0, playerIcon->position->x - init::Config::gameWindowWidth / 2.0, CAMERA_FOLLOW);
    view->camera->y = Interpolation::linearInterpolate(
        0, playerIcon->position->y - init::Config::gameWindowHeight / 2.0 + SHIP_ABOVE_MIDDLE, CAMERA_FOLLOW);
}

void GalaxyScene::updateMousedOverShip() {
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
    if (!record || !record->battleResultPending()) return;
    if (record->loser_overlays && record->loser_positions)
        galaxy::ShipExplosion::create(record->loser_overlays, record->loser_positions, record->loot_destinations,
                                      record->outcome == definitions::PlayerBattleData::OUTCOME_PLAYER_DESTROYED);
    const int enemy = record->enemy_faction;
    const bool lawful = enemy >= FactionDefinition::FACTION_KOTH && enemy <= FactionDefinition::FACTION_RUSTBACKERS;
    const auto& enemyShip = record->galaxy_icon;
    const bool pacified = enemyShip && enemyShip->character && enemyShip->character->pacified;
    if (playerDefinition && playerDefinition->pirating && lawful && !pacified) {
        using Battle = definitions::PlayerBattleData;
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
    if (mining.size() <= static_cast<std::size_t>(system)) mining.resize(static_cast<std::size_t>(system) + 1);
    const auto& progress = mining[static_cast<std::size_t>(system)];
    for (std::size_t i = 0; i < progress.size(); ++i) {
        if (progress[i] == 0) continue;
        const auto planet = std::find_if(allPlanets.begin(), allPlanets.end(),
                                         [&](const Planet& p) { return p->number == static_cast<int>(i); });
        if (planet == allPlanets.end()) continue;
        bool tended = false;
        for (const auto& e : *entities->every<galaxy::MiningDrone>())
            tended = tended || (!e->_removed && static_cast<galaxy::MiningDrone&>(*e).planet.lock() == *planet);
        if (tended) continue;
        for (int d = 0; d < DRONES_PER_PLANET; ++d) galaxy::MiningDrone::create(*planet, system, (*planet)->number);
    }
}

void GalaxyScene::updateQuestVisibility() {
    // The story's scripted encounters show every planet while they run.
    forcePlanetsVisible = false;
    const auto quest = playerDefinition ? playerDefinition->getCurrentQuest() : nullptr;
    const auto stage = quest ? quest->currentStage() : nullptr;
    forcePlanetsVisible = std::dynamic_pointer_cast<definitions::quest::QuestStageGalfordOpen>(stage) ||
                          std::dynamic_pointer_cast<definitions::quest::QuestStageRobinGoodEncounter>(stage);
}

// ---- Spawning

std::vector<GalaxyScene::NpcShip> GalaxyScene::npcShips() const {
    std::vector<NpcShip> ships;
    if (!entities) return ships;
    const auto& all = *entities->every<NpcShipIcon>();
    ships.reserve(all.size());
    for (const auto& e : all)
        if (!e->_removed) ships.push_back(std::static_pointer_cast<NpcShipIcon>(e));
    return ships;
}

// The ships still on the map, without a copy of the list: the counters run every tick.
template <class F> void GalaxyScene::eachShip(F&& f) const {
    if (!entities) return;
    for (const auto& e : *entities->every<NpcShipIcon>())
        if (!e->_removed) f(static_cast<const NpcShipIcon&>(*e));
}

void GalaxyScene::updateSpawning() {
    if (countBigDanger() == 0 && Random::randInt(0, BIG_DANGER_ODDS) == 0) createBigDanger();
    if (countNpcShips(1) < solarSystemShips) createNpcShip(true);
    if (countNpcShips(-1) < solarSystemShips) {
        creatingShip += 1;
        if (creatingShip > FILL_UP_TICKS) createNpcShip();
    } else {
        creatingShip = std::max(0, creatingShip - 1);
    }
}

void GalaxyScene::updateHunted() {
    if (!worldData) return;
    const core::Dynamic hunted = worldData->getTimedData("hunted", HUNTED_MAX_AGE);
    if (hunted.isNull()) {
        worldData->setTimedData("hunted", core::Dynamic());
        return;
    }
    if (worldData->ticks - hunted.asInt() <= HUNTED_DELAY) return;
    const int planetNumber = worldData->getTimedData("huntedplanet", HUNTED_MAX_AGE).asInt();
    for (const auto& planet : allPlanets) {
        if (planet->number != planetNumber) continue;
        worldData->setTimedData("hunted", core::Dynamic());
        auto ship = NpcShipIcon::create();
        ship->setFaction(FactionDefinition::FACTION_PIRATES);
        ship->onPlanet = planet;
        ship->hostile = true;
    }
}

void GalaxyScene::updateBountyHunters() {
    int hunters = 0;
    eachShip([&](const NpcShipIcon& ship) {
        hunters += ship.wantedLevelHunter && !(ship.character && ship.character->pacified);
    });
    if (ticks % HUNTER_CHECK_TICKS != 0 || !playerDefinition) return;
    const int wanted = playerDefinition->quantizeWantedLevel() * HUNTERS_PER_LEVEL;
    while (hunters < wanted) {
        hunters += 1;
        if (const auto hunter = createNpcShip(true, true, false)) {
            hunter->setFaction(FactionDefinition::FACTION_BOUNTY_HUNTERS);
            hunter->wantedLevelHunter = true;
            hunter->searching = true;
            break;
        }
    }
    for (const auto& ship : npcShips()) {
        if (hunters <= wanted) break;
        if (!ship->wantedLevelHunter || ship->getHelper()->onScreen()) continue;
        ship->remove();
        hunters -= 1;
    }
}

int GalaxyScene::countNpcShips(int kind) {
    int count = 0;
    eachShip([&](const NpcShipIcon& ship) {
        if (kind == -1) count += 1;
        else if (kind == 0) count += ship.isAShip && !ship.hostileToPlayer();
        else if (kind == 1) count += ship.isAShip && ship.hostileToPlayer();
    });
    return count;
}

int GalaxyScene::countChanceShips() {
    int count = 0;
    eachShip([&](const NpcShipIcon& ship) { count += ship.chance || isChanceKind(ship); });
    return count;
}

int GalaxyScene::getDeadNpcCount() {
    int count = 0;
    eachShip([&](const NpcShipIcon& ship) {
        count += ship.onPlanet && ship.onPlanet->definition && ship.onPlanet->definition->deadSpace;
    });
    return count;
}

int GalaxyScene::countBigDanger() {
    int count = 0;
    for (const auto& lane : lanes_) count += lane->broken;
    if (entities)
        for (const auto& icon : *entities->every<PlanetIcon>()) count += static_cast<const PlanetIcon&>(*icon).occupied;
    return count;
}

std::vector<double> GalaxyScene::solarSystemFactions(int system) {
    std::vector<double> weights(worldData ? worldData->factions.size() : 0, 0.0);
    const auto& galaxy = worldData && worldData->definition && !worldData->definition->galaxies.empty()
                             ? worldData->definition->galaxies[0]
                             : nullptr;
    double total = 0;
    if (galaxy && system >= 1 && static_cast<std::size_t>(system) <= galaxy->solarSystems.size()) {
        const auto& docks = galaxy->dockLocations;
        for (const auto& location : galaxy->solarSystems[static_cast<std::size_t>(system - 1)]->allLocations) {
            total += 1;
            if (location->number < 0 || static_cast<std::size_t>(location->number) >= docks.size()) continue;
            const auto& dock = docks[static_cast<std::size_t>(location->number)];
            // A faction outside the list adds nothing.
            if (dock && dock->factionNumber > -1 && static_cast<std::size_t>(dock->factionNumber) < weights.size())
                weights[static_cast<std::size_t>(dock->factionNumber)] += 1.0;
        }
    }
    if (weights.size() > FactionDefinition::FACTION_TRADERS) {
        weights[FactionDefinition::FACTION_TRADERS] = TRADERS_WEIGHT;
        total += TRADERS_WEIGHT;
    }
    if (total > 0)
        for (double& weight : weights) weight /= total;
    return weights;
}

bool GalaxyScene::computeAct3() const {
    if (!playerDefinition || playerDefinition->quests.empty() || !playerDefinition->quests[0]) return false;
    if (playerDefinition->factionAffiliation.empty() || playerDefinition->factionAffiliation[0] >= ACT_THREE_LOYALTY)
        return false;
    return playerDefinition->act >= ACT_THREE;
}

bool GalaxyScene::inAct3() { return act3_; }

int GalaxyScene::navigationSkill() const {
    if (!playerDefinition || playerDefinition->skills.size() <= PlayerDefinition::SKILL_NAVIGATION) return 0;
    return playerDefinition->skills[PlayerDefinition::SKILL_NAVIGATION];
}

double GalaxyScene::distanceToPlayer(const Entity& e) const {
    if (!playerIcon) return 1e9;
    const double dx = e.position->x - playerIcon->position->x, dy = e.position->y - playerIcon->position->y;
    return std::sqrt(dx * dx + dy * dy);
}

bool GalaxyScene::endOfLane(const PlanetIcon& planet, bool dangerOnly) const {
    return std::any_of(lanes_.begin(), lanes_.end(), [&](const auto& lane) {
        return (!dangerOnly || lane->isDangerLane()) && (lane->planetA.get() == &planet || lane->planetB.get() == &planet);
    });
}

bool GalaxyScene::placeable(const PlanetIcon& p, ShipKind kind, int faction, bool ignoreRules, bool dangerLaneOnly,
                            bool hostileAtAnyLane) const {
    if (!ignoreRules && const_cast<PlanetIcon&>(p).hasNpcShip()) return false;
    if (p.isJumpGate) return false;
    if (playerIcon && (playerIcon->target.get() == &p || playerIcon->onPlanet.get() == &p)) return false;
    if (distanceToPlayer(p) < PLAYER_CLEARANCE) return false;
    const bool beacon = p.definition && p.definition->beacon;
    const bool deadSpace = p.definition && p.definition->deadSpace;
    if (!ignoreRules && beacon) return false;
    // Pirates lurk in dead space; everyone else keeps to the living planets. Only ships
    // count: crates, ruins and beacons lie anywhere.
    const bool pirate = faction == FactionDefinition::FACTION_PIRATES;
    if (!ignoreRules && kind == ShipKind::Plain && deadSpace != pirate) return false;
    return !dangerLaneOnly || endOfLane(p, true) || (hostileAtAnyLane && endOfLane(p, false));
}

GalaxyScene::NpcShip GalaxyScene::createNpcShip(bool pirate, bool ignoreRules, bool dangerLaneOnly) {
    if ((createNoShips && !ignoreRules) || !solarSystem) return nullptr;
    if (factionWeights_.empty()) factionWeights_ = solarSystemFactions(worldNumber);
    ShipKind kind = ShipKind::Plain;
    if (!pirate) {
        for (const ShipKind chanceKind : {ShipKind::Crates, ShipKind::Ruins, ShipKind::Beacon}) {
            if (core::PlainRandom::next() < CHANCE_KIND && countChanceShips() <= MAX_CHANCE_SHIPS) {
                kind = chanceKind;
                break;
            }
        }
    }
    int faction = pirate ? FactionDefinition::FACTION_PIRATES : Random::pickStackedProbabilities(factionWeights_);
    if (inAct3() && core::PlainRandom::next() < 0.5) faction = FactionDefinition::FACTION_CONFEDERACY;
    // The ship is made once it has a place: a system short of places tries again every
    // tick, and a ship with a captain and fleet per try would be made only to be dropped.
    const Planet planet = findPlace(kind, faction, ignoreRules, dangerLaneOnly);
    if (!planet) return nullptr;
    const bool pirateShip = faction == FactionDefinition::FACTION_PIRATES;
    const auto& dock = planet->definition;
    const bool ambush = pirateShip && dock && !dock->beacon && dock->deadSpace && dock->targetSolarSystem == -1 &&
                        core::PlainRandom::next() < AMBUSH_CHANCE;
    if (pirateShip && playerIcon && playerIcon->onPlanet == planet) return nullptr;
    NpcShip ship = makeShip(kind);
    ship->setFaction(faction);
    ship->ambushMode = ambush;
    ship->onPlanet = planet;
    if (kind != ShipKind::Plain) ship->chance = core::PlainRandom::next() < CHANCE_ENCOUNTER && countChanceShips() <= MAX_CHANCE_SHIPS;
    return ship;
}

GalaxyScene::NpcShip GalaxyScene::makeShip(ShipKind kind) {
    switch (kind) {
        case ShipKind::Crates: return galaxy::NpcShipCrates::create();
        case ShipKind::Ruins: return galaxy::NpcShipRuins::create();
        case ShipKind::Beacon: return galaxy::NpcShipBeacon::create();
        default: return NpcShipIcon::create();
    }
}

GalaxyScene::Planet GalaxyScene::findPlace(ShipKind kind, int faction, bool ignoreRules, bool dangerLaneOnly) {
    // While dead space is thinly held, a ship that will attack the player may wait at the
    // end of any lane, not only of a dangerous one. A new captain is hostile by his
    // faction's standing with the player alone.
    const bool hostile = kind == ShipKind::Plain && worldData &&
                         NpcShipIcon::factionHostileToPlayer(worldData->getFaction(faction).get());
    const bool hostileAtAnyLane = hostile && getDeadNpcCount() < DEAD_SHIPS_FOR_ANY_LANE;
    for (int attempt = 0; attempt < PLACEMENT_TRIES && !allPlanets.empty(); ++attempt) {
        const auto& candidate = allPlanets[static_cast<std::size_t>(Random::randInt(0, static_cast<int>(allPlanets.size()) - 1))];
        if (placeable(*candidate, kind, faction, ignoreRules, dangerLaneOnly, hostileAtAnyLane)) return candidate;
    }
    return nullptr;
}

void GalaxyScene::createBigDanger() {
    if (createNoShips || !solarSystem) return;
    if (core::PlainRandom::next() < 0.5) {
        std::vector<std::shared_ptr<TradeLane>> candidates;
        for (const auto& lane : lanes_)
            if (!lane->isDangerous && lane->empty() && distanceToPlayer(*lane) > BIG_DANGER_CLEARANCE) candidates.push_back(lane);
        if (!candidates.empty())
            candidates[static_cast<std::size_t>(Random::randInt(0, static_cast<int>(candidates.size()) - 1))]->broken = true;
        return;
    }
    std::vector<Planet> candidates;
    for (const auto& e : *entities->every<PlanetIcon>()) {
        const auto planet = std::static_pointer_cast<PlanetIcon>(e);
        const auto& dock = planet->definition;
        if (!dock || planet->isJumpGate || dock->dead || dock->fringePlanet || dock->deadSpace) continue;
        if (dock->minimumSkill < navigationSkill() && distanceToPlayer(*planet) > BIG_DANGER_CLEARANCE)
            candidates.push_back(planet);
    }
    if (!candidates.empty())
        candidates[static_cast<std::size_t>(Random::randInt(0, static_cast<int>(candidates.size()) - 1))]->occupied = true;
}

std::shared_ptr<definitions::item::ItemDefinition> GalaxyScene::getActiveBridgeItem(ItemKindTest isKind) {
    if (!playerUserInterface) return nullptr;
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
    b.staticField("fromSolarSystem", &GalaxyScene::fromSolarSystem);
}

}  // namespace scenes
