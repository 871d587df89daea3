// The map's set-up: its record is chosen and its backdrop, planets, lanes and decals are
// laid out, then the player's ship is placed and the first ships are sent.
#include "scenes/GalaxyScene.h"

#include "base/QuestLogic.h"
#include "definitions/world/SalePricing.h"
#include "definitions/SceneImage.h"
#include "base/WorldData.h"
#include "definitions/DefinitionFile.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/LocationDefinition.h"
#include "definitions/world/SolarSystemDefinition.h"
#include "definitions/world/TradeLaneDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "galaxy/PathfindGalaxy.h"
#include "galaxy/PhenomenonManager.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "gui/PlayerUserInterface.h"
#include "objects/SpaceDust.h"
#include "qor/Config.h"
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

using galaxy::PlanetIcon;
using galaxy::TradeLane;
using qor::game::Entity;
using qor::resource::Resources;
using qor::tools::Interpolation;
using qor::tools::Random;

namespace {

constexpr double CAMERA_START = 0.97;
constexpr double TITLE_X = 794;
constexpr double TITLE_Y = 6;

// A plain, case-sensitive search: "jumpgate" is found in "jumpgate2" but not in "JumpGate2".
bool galaxyContains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Cuts out each ".png", wherever it stands, so "planet3.png" becomes "planet3". The search starts
// again from the front after each cut and ends when none is left.
std::string withoutPng(std::string name) {
    for (std::size_t at = name.find(".png"); at != std::string::npos; at = name.find(".png")) name.erase(at, 4);
    return name;
}

}  // namespace

// Builds the map in a fixed order: record, backdrop, planets, lanes, player, ships, camera and
// pathfinding. Planets must exist before lanes can be bound to them, and the player's ship must
// exist before ships are spawned, because GalaxyScene::placeable keeps them clear of it.
void GalaxyScene::initialise() {
    if (worldData) playerDefinition = worldData->player;
    GameScene::initialise();
    allPlanetsRevealed = false;
    questLogic = base::QuestLogic::create();
    planetDecals.clear();
    allPlanets.clear();
    // The window size is put back to the game's own before buildBackground, which centres and
    // scales the backdrop by it.
    qor::Config::windowHeight = qor::Config::gameWindowHeight;
    qor::Config::windowWidth = qor::Config::gameWindowWidth;
    if (view && view->camera) view->camera->x = view->camera->y = 0;
    chooseDefinition();
    // Without a record the scene stays empty: no planets, player's ship or pathfinding are made.
    // Code that runs on such a map has to cope with a null playerIcon, as distanceToPlayer does.
    if (!definition) return;
    buildBackground();
    const Planet start = buildPlanets();
    // Whole-number division drops the remainder, so an extra ship comes only with each full group
    // of PLANETS_PER_EXTRA_SHIP planets. The total must be known before the spawn loop below and
    // stays the target for updateSpawning.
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
    // Settled before the first ships are made, since createNpcShip consults inAct3() when it picks
    // a faction.
    act3_ = computeAct3();
    if (solarSystem)
        for (int i = 0; i < solarSystemShips; ++i) createNpcShip();
    linkLanes();
    playerIcon->setLayerByName("AfterPlayer");
    for (int i = 0; i < SPACE_DUST; ++i) objects::SpaceDust::create();
    // The camera starts 97% of the way from zero to the point that centres the ship, leaving a
    // small remainder. With a gameWidth of 800 and the ship at x 1400, the centred value is 1000
    // and the camera starts at 970.
    view->camera->x = Interpolation::linearInterpolate(0, playerIcon->position->x - gameWidth / 2.0, CAMERA_START);
    view->camera->y = Interpolation::linearInterpolate(0, playerIcon->position->y - gameHeight / 2.0, CAMERA_START);
    pathfinding = galaxy::PathfindGalaxy::create();
    // The pathfinder is given the scene only after linkLanes has dropped the lanes without ends.
    pathfinding->setup(*this);
    preloadPictures();
}

void GalaxyScene::chooseDefinition() { definition = definitionToShow(); }

// Picks the record without changing the scene, so sheetsAhead can ask before initialise has run.
// Only the first galaxy is used. A system is found by worldNumber counted from one, so 1 gives
// index 0, while 0 or a number past the list gives null.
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
    // After set-up the base class answers. Before it, definition is not chosen yet, so the list
    // below is gathered from what definitionToShow would pick.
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
    background->position->x = qor::Config::windowWidth / 2.0;
    background->position->y = qor::Config::windowHeight / 2.0;
    background->setLayerByName("Background");
    // Only the width is fitted to the window; the height keeps its scale. A picture 1600 wide in a
    // window of 800 gets scaleX 0.5. A width of zero is left alone to avoid dividing by it.
    if (background->getWidth() > 0) background->scaleX = qor::Config::windowWidth / background->getWidth();
    const auto& tint = definition->backgroundTint;
    // Tints are stored as 0 to 255 and used as 0 to 1, so 51 becomes 0.2. A list with fewer than
    // three entries leaves the picture untinted.
    if (tint.size() >= 3) {
        background->tintr = tint[0] / 255.0;
        background->tintg = tint[1] / 255.0;
        background->tintb = tint[2] / 255.0;
    }
    // Flipping negates the scale, so it must follow the fitting above, which would otherwise
    // overwrite the sign.
    if (definition->backgroundFlipX) background->scaleX = -background->scaleX;
    if (definition->backgroundFlipY) background->scaleY = -background->scaleY;
}

// Makes an icon for each location of the record and returns the one the player's ship starts on.
// The result is null only when allPlanets stays empty, and placePlayer allows for that.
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
        // Decided by the picture's name, so it must come before a system's icon takes its record's
        // name further down.
        icon->isJumpGate = galaxyContains(icon->name, "jumpgate");
        if (solarSystem) {
            // In a system the location's number is an index into the galaxy's dock list. It must
            // be in range and the entry must not be null.
            const bool known = location->number >= 0 && static_cast<std::size_t>(location->number) < docks.size() &&
                               docks[static_cast<std::size_t>(location->number)];
            // The icon has already been created, so bindLanes still finds it through the entity
            // list. It is left out of allPlanets, so it cannot be the start and findPlace will not
            // put a ship there.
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
        // A later match replaces an earlier one. With defaultPlanetNumber 7 the gate rule above is
        // off and the icon numbered 7 is taken; with -1, a ship from system 2 starts on the gate
        // whose record targets system 2.
        if (defaultPlanetNumber == location->number) start = icon;
        icon->setLayerByName("Player");
        allPlanets.push_back(icon);
    }
    if (!start && !allPlanets.empty()) start = allPlanets.front();
    return start;
}

// Lanes get only a position and their danger flag here. Their ends are found later by bindLanes
// and joined by linkLanes.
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
        // Additive decals are remembered before the name rules run, because their layer is set in
        // a second pass at the end.
        if (decal->additive) additive.push_back(entity);
        const std::string& image = decal->imName;
        if (galaxyContains(image, "galaxyoverlay")) backing = entity;
        if (galaxyContains(image, "twinkletwinkle") || galaxyContains(image, "atmosphere")) {
            // These decals are taken off as soon as they are made. One may already be in the
            // additive list, which is why the last loop tests _removed before setting a layer.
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
    // The entity list is read instead of allPlanets, since buildPlanets leaves icons without a
    // record out of the latter.
    for (const auto& icon : *entities->every<PlanetIcon>()) icons.push_back(std::static_pointer_cast<PlanetIcon>(icon));
    for (const auto& lane : lanes_) lane->gatherClose(icons);
    for (const auto& lane : lanes_) lane->findEnds();
}

// A lane that found no ends goes; the others join their ends to each other.
void GalaxyScene::linkLanes() {
    // A lane that fails to link must leave both places: remove() takes the entity off the map and
    // returning true drops it from lanes_. Lanes that stay in the list have therefore linked.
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
        // The record's number packs two values, the galaxy in the thousands and the planet in the
        // rest: 2014 gives galaxy 2 and planet 14.
        const int n = start->definition->number;
        playerDefinition->setPlanetUnlocked(n / 1000, n % 1000, 1.0);
    }
    playerIcon = ship;
    playerUserInterface = gui::PlayerUserInterface::create(ship);
    // With no start the ship and its interface still exist, but the ship stays where it was
    // created and nothing is unlocked.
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
    // Values are turned into text by str(), so a reader of the map has to convert numbers back
    // itself.
    for (const auto& [key, value] : *properties) out[key] = value.str();
    return out;
}

}  // namespace scenes
