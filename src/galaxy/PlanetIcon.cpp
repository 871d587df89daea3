/*
 * Keeps one map location's icon current: whether the player may travel there, how strongly it is
 * drawn, and what hovering, occupation and smoke add. _init derives the lasting facts, primes the
 * cached answers and builds a no-travel sign if the place is out of reach, so lanes, neighbours
 * and record must be set before it runs. _update then works in a fixed order: the brightest lane
 * is found, updateShrowd turns it into the alpha of the icon or its sign, and label and fleet
 * follow. Much of this rests on canTravel, whose cached answer lets a skill change show late.
 */
#include "galaxy/PlanetIcon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "galaxy/IconMapView.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/NpcShipOccupation.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "objects/ToolTip.h"
#include "qor/InputManager.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityAnimator.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"

namespace galaxy {

using definitions::character::PlayerDefinition;
using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr double OCCUPATION_LEVEL_MULTIPLIER = 2.0;
// Smoke comes in bursts: of each 2000 steps of randTicks, those above 1600 count nextExplosion
// down, which makes 399 steps. Outside the burst the countdown keeps its value.
constexpr int SMOKE_PERIOD = 2000;
constexpr int SMOKE_WINDOW_START = 1600;
constexpr double SMOKE_RADIUS = 0.8;
constexpr double BIG_SMOKE_CHANCE = 0.2;
constexpr int JUMPGATE_FRAME_DELAY = 8;
constexpr int SHROUD_FRAME_DELAY = 3;
constexpr double MARKER_MARGIN = 1.5;
constexpr int LABEL_SIZE = 12;
constexpr int LABEL_GAP = 4;
// The literal does not fit a signed int, so the cast keeps the bits and yields a negative number.
constexpr int LABEL_COLOUR = static_cast<int>(0xFFFFFFFFu);
constexpr int DEAD_LABEL_COLOUR = static_cast<int>(0xFFAAAAAAu);
constexpr int REVEAL_STING_DELAY = 20;
constexpr int CONNECTED_REBUILD_TICKS = 100;

// A new puff or smoke countdown: 30 to 89 ticks.
int smokeInterval() { return static_cast<int>(core::PlainRandom::next() * 60 + 30); }

// The world's dock record of that index; the map stands only while the world does.
PlanetIcon::Dock worldDock(int index) {
    // An index outside the list gives null, as does a world without galaxies, so callers must test
    // the result.
    const auto& world = base::WorldData::_singleton;
    if (!world || !world->definition || world->definition->galaxies.empty() || index < 0) return nullptr;
    const auto& docks = world->definition->galaxies[0]->dockLocations;
    return static_cast<std::size_t>(index) < docks.size() ? docks[static_cast<std::size_t>(index)] : nullptr;
}

// Width of the opaque part of an image; 0 without one.
double opaqueWidth(const std::shared_ptr<qor::flash::display::Image>& image, double* height = nullptr) {
    // On the early returns height is left untouched; a caller that reads it has to initialise it
    // first.
    if (!image) return 0;
    const std::vector<int> bounds = image->getPixelBoundaries();  // left, right, top, bottom
    if (bounds.size() < 4) return 0;
    if (height) *height = bounds[3] - bounds[2];
    return bounds[1] - bounds[0];
}

}  // namespace

std::shared_ptr<PlanetIcon> PlanetIcon::create() {
    auto icon = std::make_shared<PlanetIcon>();
    icon->construct();
    return icon;
}

// Both travel caches start at -1, so a first question at tick 0 already counts as expired and is
// computed. The phase taken from randTicks lies between 0 and 99 and spreads the neighbour
// rebuilds of many icons over different ticks.
void PlanetIcon::construct() {
    GalaxyEntity::construct();
    pickByPixel = false;
    vars->set("ignoreothermover", true);
    nextExplosion = smokeInterval();
    occupationFaction = -1;
    occupationGeneralAttacks = true;
    if (const auto& world = base::WorldData::_singleton) playerDefinition = world->player;
    _surroundingAvailableTicks = -1;
    _canTravelTicks = -1;
    connectedPhase_ = randTicks % CONNECTED_REBUILD_TICKS;
}

// Icons and lanes hold shared pointers to one another, so these cycles must be broken here or the
// objects would keep each other alive.
void PlanetIcon::cleanUp() {
    GalaxyEntity::cleanUp();
    // Lanes, neighbours and companions refer back to the icon, and the player's quest stages
    // may point at it.
    playerDefinition = nullptr;
    connections.clear();
    connectedPlanets.clear();
    allSurroundingPlanets.clear();
    surroundingDecals.clear();
    backing = textDisplay = factionDisplay = nameDisplay = occupationShip = nullptr;
    noTravelEntity = noTravelShrowd = nullptr;
    // A quest stage may point at the icon from the player's record.
    playerDefinition = nullptr;
}

// ---- Set-up

void PlanetIcon::_init() {
    // The order matters. The forced canTravel fills _canTravelValue, which decides further down
    // whether a sign is built; the neighbour and hover questions use the same answer. The forced
    // calls replace whatever the caches held.
    deriveFromRecord();
    canTravel(true);
    anySurroundingReachable(true);
    mouseOver(false, true);
    if (liveMap() && !mapView().showsSolarSystem(*liveMap())) {
        backing = companion("Player");
        backing->setImage(Resources::getImage("solarsystembacking.png"));
    }
    takeNearbyDecals();
    if (isJumpGate) getHelper()->animate(Resources::getImageArray("jumpgate.png"), JUMPGATE_FRAME_DELAY);
    // Measured after the jump gate's animation has been started, since the scale depends on the
    // picture the icon has at this moment.
    computeMarkerScale();
    playerCloseVisibility = definition && (definition->deadSpace || definition->fringePlanet) && !isJumpGate;
    computeDeepDeadSpace();
    if (!_canTravelValue) buildNoTravelSign();
    dockLocationDefinition = worldDock(number);
}

void PlanetIcon::deriveFromRecord() {
    if (!definition) return;
    // The record number packs two indices: 3012 gives system 3 and planet 12.
    galaxyNumber = definition->number / 1000;
    planetNumber = definition->number % 1000;
    // Dead space, beacons and nameless places get no label; updateInfoIcon and createDisplays both
    // stop on this flag.
    usesDisplays = !definition->deadSpace && !definition->beacon && !name.empty();
}

void PlanetIcon::takeNearbyDecals() {
    if (!liveMap()) return;
    for (const auto& decal : mapView().planetDecals(*liveMap())) {
        const double dist = getHelper()->distanceTo(*decal);
        // The reach is the larger of the icon's width and DECAL_RADIUS: an icon 140 wide takes
        // decals up to 140 away, one 60 wide those up to 100. The list is built once, so a decal
        // added later is not picked up.
        if (getWidth() > dist || dist < DECAL_RADIUS) surroundingDecals.push_back(decal);
    }
}

void PlanetIcon::computeMarkerScale() {
    const double glow = opaqueWidth(Resources::getImage("glow0000.png"));
    double h = 0;
    const double w = opaqueWidth(getImage(), &h);
    // The larger opaque side is compared with the glow's opaque width: a 60 by 40 picture under a
    // glow 90 wide gives 60 / 90 * 1.5 = 1. Transparent borders do not count, and a missing glow
    // gives 0. The player's ship uses the result to size its destination marker.
    markerScale = glow > 0 ? std::max(w, h) / glow * MARKER_MARGIN : 0;
}

bool PlanetIcon::inDeadSpace() const { return definition && definition->deadSpace; }

// Starts from true and is refuted by a lane end that is missing or not in dead space. An icon with
// a record but no lanes therefore counts as deep; one without a record does not.
void PlanetIcon::computeDeepDeadSpace() {
    deepDeadSpace = definition != nullptr;
    for (const auto& lane : connections) {
        if (!lane->planetA || !lane->planetA->inDeadSpace()) deepDeadSpace = false;
        if (!lane->planetB || !lane->planetB->inDeadSpace()) deepDeadSpace = false;
    }
}

// The new entity is not made a child: it gets the icon's position once and does not inherit its
// alpha. That lets the no-travel sign stay visible while the icon itself is at alpha 0, but the
// caller must fade and remove it.
std::shared_ptr<Entity> PlanetIcon::companion(const std::string& layer) {
    auto entity = Entity::create();
    entity->setLayerByName(layer);
    entity->position->x = position->x;
    entity->position->y = position->y;
    return entity;
}

void PlanetIcon::buildNoTravelSign() {
    const auto frames = Resources::getImageArray("notravelbacking.png");
    noTravelShrowd = companion("Particles");
    if (frames && !frames->empty()) noTravelShrowd->setImage(frames->front());
    noTravelShrowd->setAlpha(alpha);
    noTravelShrowd->getHelper()->animate(frames, SHROUD_FRAME_DELAY);
    noTravelEntity = companion("Particles");
    noTravelEntity->setImage(Resources::getImage("notravel.png"));
    noTravelEntity->setAlpha(alpha);
}

// ---- Queries

bool PlanetIcon::connects() {
    const auto ship = liveMap() ? mapView().playerIcon(*liveMap()) : nullptr;
    if (!ship) return false;
    // Standing on the planet counts even when it has no lanes.
    if (ship->onPlanet.get() == this) return true;
    return std::any_of(connections.begin(), connections.end(), [&](const auto& lane) {
        return lane->planetA == ship->onPlanet || lane->planetB == ship->onPlanet;
    });
}

bool PlanetIcon::connectsTo(const Ptr& planet) {
    if (planet.get() == this) return true;
    return std::any_of(connections.begin(), connections.end(),
                       [&](const auto& lane) { return lane->planetA == planet || lane->planetB == planet; });
}

bool PlanetIcon::hasNpcShip() {
    const auto scene = getScene();
    if (!scene || !scene->entities) return false;
    for (const auto& ship : *scene->entities->every<NpcShipIcon>())
        if (!ship->_removed && static_cast<const NpcShipIcon&>(*ship).onPlanet.get() == this) return true;
    return false;
}

void PlanetIcon::setFactionByNumber(int factionNumber) {
    const auto& world = base::WorldData::_singleton;
    if (!world) return;
    // The loop runs to the end, so the last matching entry wins; an unknown number leaves the
    // former faction in place.
    for (const auto& entry : world->factions)
        if (entry && entry->number == factionNumber) faction = entry;
}

// ---- Travel and unlocking

int PlanetIcon::navigationSkill() const {
    // A skill list too short to hold Navigation counts as level 0 instead of being read past its
    // end.
    if (!playerDefinition || playerDefinition->skills.size() <= PlayerDefinition::SKILL_NAVIGATION) return 0;
    return playerDefinition->skills[PlayerDefinition::SKILL_NAVIGATION];
}

// Later rules override earlier ones. The map's own rule decides where there is no record; with
// one, a required level of 3 against skill 2 refuses travel. The place where the ship is counts as
// reachable whatever the level, so the icon under the player is not closed off.
bool PlanetIcon::_canTravel() {
    bool reachable = !liveMap() || !mapView().showsSolarSystem(*liveMap()) || mapView().allPlanetsRevealed(*liveMap());
    if (definition) reachable = definition->minimumSkill <= navigationSkill();
    const auto player = liveMap() ? mapView().playerIcon(*liveMap()) : nullptr;
    if (player && player->onPlanet.get() == this) reachable = true;
    return reachable;
}

bool PlanetIcon::canTravel(bool force) {
    // The comparison is strict: an answer computed at tick 40 holds through tick 140 and is
    // renewed at 141. Pass force where a stale answer would do harm, as _init does.
    if (internalTicks > _canTravelTicks || force) {
        _canTravelTicks = internalTicks + TRAVEL_CACHE_TICKS;
        _canTravelValue = _canTravel();
    }
    return _canTravelValue;
}

bool PlanetIcon::anySurroundingReachable(bool force) {
    if (internalTicks > _surroundingAvailableTicks || force) {
        _surroundingAvailableTicks = internalTicks + TRAVEL_CACHE_TICKS;
        // Asks the neighbours' cached answers, so the two delays can add up. The question cannot
        // run in circles, because canTravel does not ask the neighbours in turn.
        _surroundingAvailableValue = std::any_of(allSurroundingPlanets.begin(), allSurroundingPlanets.end(),
                                                 [](const Ptr& planet) { return planet->canTravel(); });
    }
    return _surroundingAvailableValue;
}

int PlanetIcon::unlockTime() {
    int ticks = BASE_UNLOCK_TICKS;
    // Dead space is tested after the beacon, so it decides for a record that is both.
    if (definition && definition->beacon) ticks = BEACON_UNLOCK_TICKS;
    if (definition && definition->deadSpace) ticks = DEAD_SPACE_UNLOCK_TICKS;
    const auto record = worldDock(definition ? definition->number : number);
    const int required = record ? record->minimumSkill : 0;
    // Time grows with the missing levels and is at least one unit: for an ordinary planet,
    // required 5 against skill 2 gives 3 * 1500 = 4500 ticks, and a skill equal to or above the
    // requirement gives 1500.
    return ticks * std::max(1, required - navigationSkill());
}

std::string PlanetIcon::getUniqueId() {
    // The unlock time inside the id is the one at the first request. A skill gained later does not
    // alter the id, so it stays usable as a key. Ask after _init, which sets
    // dockLocationDefinition; before that the required level is written as 0.
    if (unique_id.empty()) {
        const int required = dockLocationDefinition ? dockLocationDefinition->minimumSkill : 0;
        unique_id = std::to_string(galaxyNumber) + "/" + std::to_string(planetNumber) + "/" +
                    std::to_string(unlockTime()) + "/" + std::to_string(required);
    }
    return unique_id;
}

void PlanetIcon::unlock() {
    // The value 1.0 is what visible() compares with, so a smaller one would not keep the icon
    // shown.
    if (playerDefinition) playerDefinition->setPlanetUnlocked(galaxyNumber, planetNumber, 1.0);
}

// ---- On the map

void PlanetIcon::_update() {
    // Once every 100 ticks, at a phase of the icon's own so that the icons of a map take
    // turns. (The two counters step together: their sum would only meet every other phase.)
    if ((internalTicks + connectedPhase_) % CONNECTED_REBUILD_TICKS == 0) updateConnectedPlanets();
    if (updatedAlpha) updateDecalAlpha();
    if (liveMap() && mapView().inAct3(*liveMap())) updateExplosion();
    GalaxyEntity::_update();
    // Cleared each tick, so it stays true only as long as a lane keeps setting it; visible()
    // relies on it for fringe and dead-space places.
    playerClose = false;
    updateOccupation();
    showTravelToolTip();
    // Must come before updateShrowd, which reads maxTradeLaneAlpha, and the fleet's alpha is
    // copied last so that it matches the icon's final value for this tick.
    setAlphaToTradelaneMax();
    updateVisibility();
    updateShrowd();
    updateInfoIcon();
    if (occupationShip) occupationShip->walkHierachy([this](const Entity::Ptr& e) { walkAlpha(e); });
}

// The player's nearness replaces the neighbour rule for places with playerCloseVisibility. The two
// tests after it can only switch the icon on, so a forced map or an unlock wins over both.
bool PlanetIcon::visible() {
    bool shown = anySurroundingReachable();
    if (playerCloseVisibility) shown = playerClose;
    if (liveMap() && mapView().planetsForcedVisible(*liveMap())) shown = true;
    if (playerDefinition && playerDefinition->planetUnlocked(galaxyNumber, planetNumber) == 1) shown = true;
    return shown;
}

void PlanetIcon::updateConnectedPlanets() {
    connectedPlanets.clear();
    for (const auto& lane : connections) {
        if (!lane->planetA || !lane->planetB) continue;
        // A lane counts only when both of its ends are visibly drawn, this icon included: while
        // the icon is below SHOWN_ALPHA its list stays empty. Readers may see a list up to 100
        // ticks old.
        if (lane->planetA->alpha < SHOWN_ALPHA || lane->planetB->alpha < SHOWN_ALPHA) continue;
        connectedPlanets.push_back(lane->planetA.get() == this ? lane->planetB : lane->planetA);
    }
}

void PlanetIcon::updateDecalAlpha() {
    // Decals as wide as the icon or wider keep their own alpha, so a large backdrop does not fade
    // with one planet.
    for (const auto& decal : surroundingDecals)
        if (decal->getWidth() < getWidth()) decal->setAlpha(alpha);
}

// Only records the brightest lane; updateShrowd applies it. Without lanes the result is 0, and the
// icon fades out with it.
void PlanetIcon::setAlphaToTradelaneMax() {
    maxTradeLaneAlpha = 0;
    for (const auto& lane : connections) maxTradeLaneAlpha = std::max(maxTradeLaneAlpha, lane->alpha);
}

void PlanetIcon::walkAlpha(const std::shared_ptr<Entity>& entity) { entity->setAlpha(alpha); }

// Hides just the icon's own display objects. The no-travel sign is a separate entity and stays on
// the map in its place.
void PlanetIcon::updateVisibility() {
    const bool hidden = !canTravel();
    if (displayObject) displayObject->hidden = hidden;
    if (transformedDisplayObject) transformedDisplayObject->hidden = hidden;
}

// Three states follow: no sign, where the icon takes the lanes' alpha; within reach, where the
// sign gives way step by step; out of reach, where the sign takes the lanes' alpha and the icon
// stays at 0. While the map's layer 0 is blocked nothing changes, so a reveal waits until the
// player can see it.
void PlanetIcon::updateShrowd() {
    if (!liveMap() || !liveMap()->guiLayerOK(0)) return;
    if (!noTravelEntity) {
        setAlpha(maxTradeLaneAlpha);
        return;
    }
    if (canTravel()) {
        revealStep();
        return;
    }
    noTravelEntity->setAlpha(maxTradeLaneAlpha);
    noTravelShrowd->setAlpha(maxTradeLaneAlpha);
    setAlpha(0);
}

void PlanetIcon::revealStep() {
    if (!playedRevealSting) {
        playedRevealSting = true;
        if (const auto sting = qor::audio::GameSound::get("sting-planetreveal.mp3")) sting->minDelay = REVEAL_STING_DELAY;
        qor::audio::GameSound::playSound("sting-planetreveal.mp3");
    }
    noTravelEntity->setAlpha(noTravelEntity->alpha - REVEAL_FADE);
    noTravelShrowd->setAlpha(noTravelShrowd->alpha - REVEAL_FADE);
    setAlpha(alpha + REVEAL_FADE);
    // The icon may not outshine its lanes. With lanes at 0.6 the sign starts at 0.6 too, and both
    // fades take about 60 ticks at 0.01 each.
    if (maxTradeLaneAlpha < alpha) setAlpha(maxTradeLaneAlpha);
    // Both fades must be over before the sign goes. With the pointers cleared, updateShrowd takes
    // its plain branch from then on, and the sign is not built again.
    if (noTravelEntity->alpha <= 0 && maxTradeLaneAlpha <= alpha) {
        noTravelEntity->remove();
        noTravelShrowd->remove();
        noTravelEntity = noTravelShrowd = nullptr;
    }
}

// Over a planet the player cannot fly to yet, the Navigation level that opens it.
void PlanetIcon::showTravelToolTip() {
    // Hovering is asked with ignoreTravel set, because the normal question answers no for a planet
    // out of reach.
    if (canTravel() || !mouseOver(true)) return;
    const int level = definition ? definition->minimumSkill : DEFAULT_REQUIRED_LEVEL;
    std::string tip = "Navigation Level ";
    tip += std::to_string(level);
    tip += " required to travel here";
    objects::ToolTip::createOver(self<PlanetIcon>(), tip);
}

// ---- Name label and emblem

void PlanetIcon::updateInfoIcon() {
    if (!usesDisplays) return;
    // canTravel is asked again because the cached hover answer does not remember whether it was
    // computed with ignoreTravel.
    if (mouseOver() && canTravel()) {
        createDisplays();
        if (nameDisplay->alpha < 1) nameDisplay->setAlpha(nameDisplay->alpha + LABEL_FADE);
    } else if (nameDisplay) {
        if (nameDisplay->alpha > 0) nameDisplay->setAlpha(nameDisplay->alpha - LABEL_FADE);
        else destroyDisplays();
    }
    // The emblem has no fade of its own and copies the label's, so the two appear and vanish
    // together.
    if (factionDisplay && nameDisplay) factionDisplay->setAlpha(nameDisplay->alpha);
}

void PlanetIcon::createDisplays() {
    if (!usesDisplays || nameDisplay) return;
    nameDisplay = companion("BeforeGUI");
    const bool dead = definition && definition->dead && !definition->beacon;
    nameDisplay->getHelper()->setText(dead ? name + " (Dead)" : name, LABEL_SIZE, dead ? DEAD_LABEL_COLOUR : LABEL_COLOUR);
    // Label and emblem are placed by their centres: an icon 40 high puts the label 20 + 4 = 24
    // above its middle.
    nameDisplay->position->y = position->y - getHeight() / 2 - LABEL_GAP;
    if (!faction) return;
    factionDisplay = companion("BeforeGUI");
    factionDisplay->setAlpha(0);
    // Faction numbers start at 0 and the pictures at 1, so faction 0 shows factionicon1.png.
    factionDisplay->setImage(Resources::getImage("factionicon" + std::to_string(faction->number + 1) + ".png"));
    // Needs the label's text to be set already, since its width decides the place: a label 80 wide
    // and an emblem 20 wide put the emblem 40 + 10 = 50 to the left.
    factionDisplay->position->x = position->x - nameDisplay->getWidth() / 2 - factionDisplay->getWidth() / 2;
    factionDisplay->position->y = nameDisplay->position->y;
}

void PlanetIcon::destroyDisplays() {
    // A label still showing is left alone; updateInfoIcon fades it to 0 before calling here.
    if (!nameDisplay || nameDisplay->alpha > 0) return;
    nameDisplay->remove();
    nameDisplay = nullptr;
    if (factionDisplay) factionDisplay->remove();
    factionDisplay = nullptr;
}

// ---- Hover

bool PlanetIcon::mouseOver(bool ignoreTravel, bool force) {
    if (internalTicks <= _mouseOverTicks && !force) return _mouseOverValue;
    _mouseOverTicks = internalTicks + HOVER_CACHE_TICKS;
    // While a sign stands in for the icon, the icon's own alpha is 0, so the sign's alpha decides
    // whether there is something to point at.
    const double shownAlpha = noTravelEntity ? noTravelEntity->alpha : alpha;
    const auto* map = liveMap();
    // The heads-up display lies over the map: the pointer on it is not on a planet below.
    const bool overDisplay = map && mapView().pointerOnDisplay(*map);
    if (shownAlpha < SHOWN_ALPHA || (map && !map->guiLayerOK(0)) || overDisplay || (!ignoreTravel && !canTravel()))
        _mouseOverValue = false;
    else
        _mouseOverValue = mouseIsClose();
    return _mouseOverValue;
}

bool PlanetIcon::mouseIsClose() {
    const auto& mouse = qor::InputManager::mouse;
    if (!mouse) return false;
    double cameraX = 0, cameraY = 0;
    if (liveMap() && liveMap()->view && liveMap()->view->camera) {
        cameraX = std::trunc(liveMap()->view->camera->x);
        cameraY = std::trunc(liveMap()->view->camera->y);
    }
    // The pointer is in screen coordinates and the icon in map coordinates; adding the camera's
    // whole-number position joins them. Pointer 300 and camera 120.7 give 420. With the icon at
    // 450 dx is -30; with dy at 40 the sum is exactly 2500, which no longer counts as over.
    const double dx = mouse->x + cameraX - position->x;
    const double dy = mouse->y + cameraY - position->y;
    return dx * dx + dy * dy < HOVER_RADIUS_SQUARED;
}

// ---- Occupation and smoke

void PlanetIcon::updateOccupation() {
    // A fleet that was removed ends the occupation. Clearing occupied here keeps the next line
    // from putting a new fleet in its place.
    if (occupationShip && occupationShip->_removed) {
        occupationShip = nullptr;
        occupied = false;
    }
    if (occupied && !occupationShip) occupationShip = createOccupationShip();
}

std::shared_ptr<Entity> PlanetIcon::createOccupationShip(int faction) {
    if (occupationShip) return nullptr;
    auto fleet = NpcShipOccupation::create();
    fleet->position->x = position->x;
    fleet->position->y = position->y;
    // A faction set on the icon wins over the argument; -1 means none was set.
    fleet->setFaction(occupationFaction != -1 ? occupationFaction : faction, OCCUPATION_LEVEL_MULTIPLIER);
    fleet->allowGeneralAttacks = occupationGeneralAttacks;
    fleet->onPlanet = self<PlanetIcon>();
    occupationShip = fleet;
    return fleet;
}

void PlanetIcon::updateExplosion() {
    if (!definition || definition->dead || definition->deadSpace || isJumpGate) return;
    // A countdown of 30 fires on its 31st counted step, since it has to fall below 0.
    if (randTicks % SMOKE_PERIOD > SMOKE_WINDOW_START) nextExplosion -= 1;
    if (nextExplosion >= 0) return;
    nextExplosion = smokeInterval();
    // Width 50 gives a distance of at most 25 * 0.8 = 20, so puffs start inside the disc. Drawing
    // the distance evenly makes them denser towards the middle.
    const double distance = core::PlainRandom::next() * (getWidth() / 2) * SMOKE_RADIUS;
    const double angle = core::PlainRandom::next() * 2 * std::numbers::pi;
    auto puff = companion("AfterPlayer");
    puff->position->x = position->x + std::cos(angle) * distance;
    puff->position->y = position->y + std::sin(angle) * distance;
    const bool big = core::PlainRandom::next() < BIG_SMOKE_CHANCE;
    const auto animator = puff->getHelper()->animate(Resources::getImageArray(big ? "smoke.png" : "smokesmall.png"));
    // The icon keeps no pointer to the puff, so its end is left to the animator.
    animator->killWhenDone = true;
    animator->curFrame = 0;
}

// The cached answers, their ticks and connectedPhase_ are not listed: they are working values that
// construct and _init set up anew.
CORE_REGISTER(PlanetIcon) {
    CORE_ADD_FIELDS(PlanetIcon, unique_id, galaxyNumber, planetNumber, playerDefinition, nextExplosion, markerScale,
                    dockLocationDefinition, backing, number, textDisplay, name, faction, factionDisplay, nameDisplay,
                    definition, occupied, occupationShip, isJumpGate, occupationFaction, occupationGeneralAttacks,
                    playerClose, connections, connectedPlanets, allSurroundingPlanets, surroundingDecals, deepDeadSpace,
                    playerCloseVisibility, noTravelEntity, noTravelShrowd, playedRevealSting, maxTradeLaneAlpha,
                    usesDisplays)
}

}  // namespace galaxy
