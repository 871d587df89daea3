/*
 * Flies the player's ship over the map and decides what happens where it arrives or whom it meets.
 * Clicks become a target, the planet being flown to, and a flyQueue of further stops; followRoute
 * moves the next stop into target when the ship is idle. After moving, the ship looks for nearby
 * NPC ships, and a contact may end a quest stage, start a chance event, extort money or open a
 * negotiation. Landings, jumps and talks are handed to MapActs, while this class picks the case
 * and prepares its data.
 */
#include "galaxy/PlayerShipIcon.h"

#include <algorithm>
#include <string>

#include "base/WorldData.h"
#include "battle/ShipDisplay.h"
#include "core/PlainRandom.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/item/BridgeItemCloak.h"
#include "definitions/item/BridgeItemExtortion.h"
#include "definitions/item/BridgeItemHyperGenerator.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/quest/QuestStage.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "galaxy/IconMapView.h"
#include "galaxy/LocationHint.h"
#include "galaxy/MapActs.h"
#include "galaxy/NpcShipBlockade.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/NpcShipOccupation.h"
#include "galaxy/PathfindGalaxy.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/ShipGrid.h"
#include "galaxy/TradeLane.h"
#include "objects/TextNotifier.h"
#include "qor/InputManager.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace galaxy {

using definitions::factions::FactionDefinition;
using qor::game::Entity;
using qor::resource::Resources;

namespace {
constexpr int GLOW_FRAME_DELAY = 10;
constexpr double GLOW_SCALE = 2;
constexpr std::uint32_t WHITE = 0xFFFFFFFFu;

// The dock record of that location number in the world's galaxy, or none.
std::shared_ptr<definitions::world::DockLocationDefinition> dockRecord(int number) {
    // A number outside the list gives null, as does a world without galaxies; the callers pass
    // that null on to MapActs.
    const auto& world = base::WorldData::_singleton;
    if (!world || !world->definition || world->definition->galaxies.empty() || number < 0) return nullptr;
    const auto& docks = world->definition->galaxies.front()->dockLocations;
    return static_cast<std::size_t>(number) < docks.size() ? docks[static_cast<std::size_t>(number)] : nullptr;
}
}  // namespace

std::shared_ptr<PlayerShipIcon> PlayerShipIcon::create() {
    auto icon = std::make_shared<PlayerShipIcon>();
    icon->construct();
    return icon;
}

void PlayerShipIcon::construct() {
    ShipIcon::construct();
    // Stays null when no world exists, which is why later uses of the record test it first.
    if (const auto& world = base::WorldData::_singleton) playerDefinition = world->player;
}

std::shared_ptr<definitions::ship::ShipDefinition> PlayerShipIcon::hull() const {
    // The first ship in the player's list is the one being flown; null means there is no player or
    // no ship.
    return playerDefinition && !playerDefinition->ships.empty() ? playerDefinition->ships.front() : nullptr;
}

bool PlayerShipIcon::isEscapePod() const {
    // The cast of a null hull gives null, so a player without a ship does not count as being in a
    // pod.
    return std::dynamic_pointer_cast<definitions::ship::ShipDefinitionEscape>(hull()) != nullptr;
}

bool PlayerShipIcon::cloaked() const {
    const auto map = galaxy();
    return map && mapView().activeBridgeItem<definitions::item::BridgeItemCloak>(*map);
}

// ---- Set-up and the tick

void PlayerShipIcon::_init() {
    // No template has number -1, so the next call is sure to load a picture.
    oldTemplateNumber = -1;
    setImageFromShipDefinition();
    auto glow = Entity::create();
    glow->setLayerByName("JustBeforePlayer");
    glow->getHelper()->animate(Resources::getImageArray("glow.png"), GLOW_FRAME_DELAY);
    glow->scaleX = glow->scaleY = GLOW_SCALE;
    glow->additive = true;
    // As a child the glow moves with the ship. The marker below is a separate entity, because it
    // sits over the destination.
    addChild(glow, 0, 0);
    setLayerByName("Player");
    marker = Entity::create();
    marker->setLayerByName("Text");
    marker->setImage(Resources::getImage("glow0000.png"));
    marker->setAlpha(0);
    marker->hide();
    LocationHint::create(self<PlayerShipIcon>());
}

// The order carries meaning. The picture and health bar are refreshed even while a panel blocks
// layer 0, but movement, contacts and clicks stop there. The base update runs before testContact,
// so contacts are judged at the new position, and followRoute comes after it to fill a target it
// may have emptied.
void PlayerShipIcon::_update() {
    setAlpha(cloaked() ? CLOAKED_ALPHA : 1);
    setImageFromShipDefinition();
    updateHealthBar();
    const auto* scene = liveScene();
    if (scene && !scene->guiLayerOK(0)) {
        // Set again on each blocked tick, so the countdown starts when the panel closes. The click
        // that closed it is then not taken as an order to fly.
        ignoreClicksTimer = IGNORE_CLICKS_TICKS;
        return;
    }
    // Standing idle resets the ramp. On a route of several lanes followRoute supplies the next
    // target within the same tick, so this test does not see the gap and the ship keeps its speed.
    accelerationProgress = target ? std::min(1.0, accelerationProgress + ACCELERATION) : 0;
    updateHealthCritical(hull());
    updateMarker();
    if (internalTicks % BACKDROP_TICKS == 0) updateBattleBackdrop();
    ShipIcon::_update();
    testContact();
    followRoute();
    approachPort();
    if (ignoreClicksTimer > 0) ignoreClicksTimer -= 1;
    else checkForClicks();
}

// A battle started from here is fought before the backdrop of the nearest battle marker.
void PlayerShipIcon::updateBattleBackdrop() {
    const auto* map = liveMap();
    if (const auto record = map ? mapView().definition(*map) : nullptr)
        MapActs::installed().setBattleBackdrop(record->getBattleScene(position->x, position->y));
}

void PlayerShipIcon::followRoute() {
    if (target || !flyQueue) return;
    // An empty queue is dropped, so that flyQueue being set means a route is under way. This
    // happens once the ship has no target left, not when the last stop is taken out.
    if (flyQueue->empty()) {
        flyQueue = nullptr;
        return;
    }
    target = flyQueue->front();
    flyQueue->erase(flyQueue->begin());
}

void PlayerShipIcon::approachPort() {
    // Parked, the ship keeps the port it flew to: a landing there is the likeliest.
    if (!target) return;
    // The last stop of the route counts, not the next one. A route whose final stop is a gate or a
    // beacon has no port and yields -1.
    const Planet destination = flyQueue && !flyQueue->empty() ? flyQueue->back() : target;
    const auto map = galaxy();
    const bool port = destination && map && mapView().showsSolarSystem(*map) && !destination->isJumpGate &&
                      !(destination->definition && destination->definition->beacon);
    const int planet = port ? destination->number : -1;
    // The call goes out only when the port changes. Flying to planet 7 reports 7 once; turning
    // towards a beacon then reports -1 with a null record, again once.
    if (planet == portAhead_) return;
    portAhead_ = planet;
    MapActs::installed().approachPort(*this, port ? dockRecord(planet) : nullptr, planet);
}

double PlayerShipIcon::speedMult() {
    double base = 1.0;
    if (const auto ship = hull()) {
        // Takes the first slot that is not empty. Without an engine there the base speed stays 1.
        const auto engine = std::find_if(ship->engines.begin(), ship->engines.end(), [](const auto& e) { return e; });
        if (engine != ship->engines.end())
            if (const auto fitted = std::dynamic_pointer_cast<definitions::item::EngineDefinition>(*engine))
                base = fitted->mapSpeed;
    }
    // Sabotage replaces the engine's speed instead of scaling it, so a better engine gives no
    // advantage until the timer has run out.
    if (playerDefinition && playerDefinition->sabotagedEnginesTimer > 0) base = SABOTAGED_SPEED;
    // All factors multiply, so at an accelerationProgress of 0.5 the ship makes half its full
    // speed, and at 0 it does not move.
    double speed = TOP_SPEED * accelerationProgress * ACCELERATION_BOOST * base;
    const auto map = galaxy();
    if (const auto hyper = map ? mapView().activeBridgeItem<definitions::item::BridgeItemHyperGenerator>(*map) : nullptr)
        speed *= 1 + hyper->attribute / 100;
    return speed;
}

// ---- Pictures

void PlayerShipIcon::setImageFromShipDefinition() {
    const auto ship = hull();
    // Called every tick, so the picture is loaded only when the template has changed, as after a
    // change of ship. Picture names count from 1: template 0 uses galaxyplayer-1.png.
    if (!ship || ship->templateNumber == oldTemplateNumber) return;
    oldTemplateNumber = ship->templateNumber;
    setImage(Resources::getImage("galaxyplayer-" + std::to_string(ship->templateNumber + 1) + ".png"));
}

void PlayerShipIcon::createHealthBar() { health_bar = hangHealthBar(); }

// The bar exists only while the hull is damaged. It is hung on the first tick that finds damage
// and gets its progress from the next tick on; full health or a lost hull takes it down. A total
// of 0 gives progress 0 instead of a division by zero.
void PlayerShipIcon::updateHealthBar() {
    const auto ship = hull();
    if (!health_bar) {
        if (ship && ship->health != ship->totalHealth) createHealthBar();
        return;
    }
    if (!ship || ship->health == ship->totalHealth) {
        dropHealthBar(health_bar);
        return;
    }
    battle::ShipDisplay::installed().setBarProgress(*health_bar, ship->totalHealth > 0 ? ship->health / ship->totalHealth : 0);
}

void PlayerShipIcon::updateMarker() {
    if (!marker) return;
    const Planet old = markerTarget;
    markerTarget = target;
    // The marker shows the end of the whole route, so it stays put while the ship passes the stops
    // between.
    if (flyQueue && !flyQueue->empty()) markerTarget = flyQueue->back();
    if (!markerTarget) {
        // The position is left as it was, so the marker fades out over the old destination.
        if (marker->alpha > 0) marker->setAlpha(marker->alpha - MARKER_FADE);
        return;
    }
    // Restarting at 0 makes the marker fade in at a new destination instead of jumping there at
    // full strength.
    if (markerTarget != old) marker->setAlpha(0);
    marker->show();
    marker->position->x = markerTarget->position->x;
    marker->position->y = markerTarget->position->y;
    marker->scaleX = marker->scaleY = markerTarget->markerScale;
    if (marker->alpha < 1) marker->setAlpha(marker->alpha + MARKER_FADE);
}

// ---- Clicks and routes

bool PlayerShipIcon::joinedToOnPlanet(const PlanetIcon& planet) const {
    return std::any_of(planet.connections.begin(), planet.connections.end(), [this](const auto& lane) {
        // onPlanet is tested first, since without it a lane with a missing end would match null
        // against null.
        return lane && onPlanet && (lane->planetA == onPlanet || lane->planetB == onPlanet);
    });
}

// A pressed planet leads to one of three acts: landing when the ship is parked on it, a direct
// flight when one lane joins it, or a route search, which also serves orders given in flight. The
// current destination is skipped, so holding the button down does not order the same route again
// and again.
void PlayerShipIcon::checkForClicks() {
    const auto map = galaxy();
    if (!map || !mapView().showsSolarSystem(*map)) return;
    // A landing may take the map off the stack: walk a copy of the list.
    const std::vector<Planet> planets = mapView().planets(*map);
    for (const auto& planet : planets) {
        // The hover test is forced because its cached answer can be ten ticks old and belong to
        // another pointer position. It comes last, so it is computed only for planets that passed
        // the cheaper tests.
        if (planet == markerTarget || !planet->canTravel() || !planet->getHelper()->mDown() ||
            !planet->mouseOver(true, true))
            continue;
        if (!target && planet == onPlanet) {
            const auto& mouse = qor::InputManager::mouse;
            if (mouse && mouse->getClick()) landOnPlanet(planet);
        } else if (!target && joinedToOnPlanet(*planet)) {
            target = planet;
        } else {
            pathTo(planet);
        }
    }
}

void PlayerShipIcon::pathTo(const Planet& destination) {
    // In flight the search starts from the planet ahead, as the ship is between planets and has to
    // reach an end of its lane first.
    const Planet start = target ? target : onPlanet;
    const auto map = galaxy();
    if (start == destination || !map || !mapView().pathfinding(*map)) return;
    flyQueue = mapView().pathfinding(*map)->pathfind(start, destination, false, true);
    // The second search, with its last flag off, runs only when the first finds nothing. If both
    // fail, the queue is null and the ship just finishes its current lane.
    if (!flyQueue) flyQueue = mapView().pathfinding(*map)->pathfind(start, destination, false, false);
    // The route leads back over the planet just left, so the ship turns round at once. Flying from
    // A to B with a destination behind A, the search from B yields A first: onPlanet becomes B,
    // target becomes A, and A leaves the queue.
    if (flyQueue && !flyQueue->empty() && flyQueue->front() == onPlanet) {
        onPlanet = target;
        target = flyQueue->front();
        flyQueue->erase(flyQueue->begin());
    }
}

// ---- Contact

void PlayerShipIcon::testContact() {
    const auto scene = getScene();
    const auto map = galaxy();
    // Escape pods meet nobody, and neither does a ship on a map that forces its planets visible.
    if (!scene || isEscapePod() || (map && mapView().planetsForcedVisible(*map))) return;
    NpcShipIcon* met = nullptr;
    const auto touches = [this, &met](NpcShipIcon& ship) {
        if (getHelper()->distanceTo(ship) >= CONTACT_DISTANCE) return false;
        met = &ship;
        return true;
    };
    // The search just notes the ship it met. The contact is handled afterwards, because it may
    // remove ships, which should not happen while the entities are being walked.
    ShipGrid::lookNear(*scene->entities, position->x, position->y, CONTACT_DISTANCE, touches);
    if (met) handleCollision(met->self<NpcShipIcon>());
}

// The tests run from the most specific to the general, and at most one applies. A captain who is
// pacified, or a ship that is fighting, cooling down, in ambush, shielded by noCollideTicks or
// already removed, is ignored.
void PlayerShipIcon::handleCollision(const std::shared_ptr<NpcShipIcon>& ship) {
    const auto& captain = ship->character;
    if ((captain && captain->pacifiedTicks > 0) || ship->in_battle || ship->battle_cooldown > 0 || ship->ambushMode ||
        ship->noCollideTicks > 0 || ship->_removed)
        return;
    // Comes before the cloak is considered, so a quest meeting counts for a cloaked player too.
    if (ship->questStage) {
        ship->questStage->done = true;
        ship->remove();
        return;
    }
    // With the cloak on, a chance ship falls through to the hostility test, where
    // handleNpcCollision lets it pass.
    if (ship->chance && !cloaked()) {
        ship->createChanceEvent();
        ship->remove();
        return;
    }
    // A pirating player picks fights with peaceful ships as well, but only with those marked
    // isAShip.
    if (ship->hostileToPlayer() || (ship->isAShip && playerDefinition && playerDefinition->pirating))
        handleNpcCollision(ship);
}

void PlayerShipIcon::handleNpcCollision(const std::shared_ptr<NpcShipIcon>& ship) {
    if (cloaked()) return;
    const auto map = galaxy();
    const auto extortion = map ? mapView().activeBridgeItem<definitions::item::BridgeItemExtortion>(*map) : nullptr;
    // hasBeenExtorted allows one attempt per ship; a later contact goes straight to negotiate.
    if (extortion && !ship->hasBeenExtorted) {
        extort(*ship, extortion->attribute / 100);
        return;
    }
    negotiate(ship);
}

// Marks the ship before the draw, so success and failure both use up the attempt. Success pays the
// player and leaves the ship on the map; failure opens a talk with its captain and then removes
// it. A chance of 1 comes from an attribute of 100.
void PlayerShipIcon::extort(NpcShipIcon& ship, double chance) {
    ship.hasBeenExtorted = true;
    if (core::PlainRandom::next() < chance) {
        const int amount = qor::tools::Random::randInt(EXTORTION_LOW, EXTORTION_HIGH);
        std::string gain = "$";
        gain += std::to_string(amount);
        objects::TextNotifier::create(gain, ship.position->x, ship.position->y, WHITE);
        if (playerDefinition) playerDefinition->changeMoney(amount);
        return;
    }
    openNegotiation(ship.character, "extortfailed", "", false, "");
    ship.remove();
}

// The result chooses both the kind of talk and its quote, and the first matching case wins.
// Holders of a planet come first, then hunters if the player is wanted. After that the player is
// the attacker when pirating or when the faction's affiliation is 0.5 or more, except against
// pirates, who fall to the last case. A ship without a faction counts as attacked only if the
// player is pirating.
std::string PlayerShipIcon::battleContext(const NpcShipIcon& ship) const {
    if (dynamic_cast<const NpcShipBlockade*>(&ship) || dynamic_cast<const NpcShipOccupation*>(&ship))
        return "occupation";
    const bool wanted = playerDefinition && playerDefinition->quantizeWantedLevel() > 0;
    if ((ship.wantedLevelSmugglerHunter || ship.wantedLevelHunter) && wanted) return "bountyhunted";
    const bool pirating = playerDefinition && playerDefinition->pirating;
    const auto& faction = ship.faction;
    if (((faction && faction->affiliation() >= 0.5) || pirating) &&
        (!faction || faction->number != FactionDefinition::FACTION_PIRATES))
        return "attacking";
    return "beingattacked";
}

void PlayerShipIcon::negotiate(const std::shared_ptr<NpcShipIcon>& ship) {
    using Texts = definitions::PlayerBattleData::Texts;
    using Points = definitions::PlayerBattleData::Points;
    const auto& world = base::WorldData::_singleton;
    // The battle's line-up is stored before the talk opens, so it is ready should the talk end in
    // a fight. Without a world the talk opens all the same.
    if (const auto record = world ? world->player_battle_data : nullptr) {
        auto ownOverlays = std::make_shared<std::vector<std::string>>();
        // Pictures and positions are matching lists, so a missing picture still adds an empty id
        // to keep them the same length.
        ownOverlays->push_back(getImage() ? getImage()->id : "");
        auto ownPositions = std::make_shared<std::vector<std::shared_ptr<qor::tools::Point>>>();
        ownPositions->push_back(qor::tools::Point::create(position->x, position->y));
        Texts enemyOverlays;
        Points enemyPositions;
        if (const auto fleet = std::dynamic_pointer_cast<NpcShipOccupation>(ship)) {
            // A fleet brings its own lists with one entry per ship; a single ship gets lists of
            // length one.
            enemyOverlays = fleet->ship_overlays;
            enemyPositions = fleet->ship_positions;
        } else {
            enemyOverlays = std::make_shared<std::vector<std::string>>(1, ship->getOverlayImage());
            enemyPositions = std::make_shared<std::vector<std::shared_ptr<qor::tools::Point>>>(
                1, qor::tools::Point::create(ship->position->x, ship->position->y));
        }
        const auto lanes = sceneLanes();
        record->setupBattle(ship, ownOverlays, enemyOverlays, ownPositions, enemyPositions,
                            definitions::PlayerBattleData::Lanes(lanes.begin(), lanes.end()));
    }
    const std::string context = battleContext(*ship);
    const auto& captain = ship->character;
    // An unknown faction is passed as an empty name to both the quote lookup and the talk.
    const std::string faction = captain && captain->faction ? captain->faction->shortName : "";
    openNegotiation(captain, context, definitions::Quotes::getSingleton()->get(context, faction), ship->createQuestBattle,
                    faction);
}

std::vector<std::shared_ptr<TradeLane>> PlayerShipIcon::sceneLanes() {
    std::vector<std::shared_ptr<TradeLane>> lanes;
    if (const auto scene = getScene())
        for (const auto& e : *scene->entities->every<TradeLane>()) lanes.push_back(std::static_pointer_cast<TradeLane>(e));
    return lanes;
}

// Two kinds qualify, and the first found in scene order is returned: a ship in ambush mode at the
// planet where the player is, or a pirate ship that is invisible and whose lead ship is undamaged.
// The second kind may be anywhere on the map. Null means the landing goes undisturbed.
std::shared_ptr<NpcShipIcon> PlayerShipIcon::findAmbushEnemy() {
    const auto scene = getScene();
    if (!scene) return nullptr;
    for (const auto& e : *scene->entities->every<NpcShipIcon>()) {
        if (e->_removed) continue;
        const auto ship = std::static_pointer_cast<NpcShipIcon>(e);
        if (ship->ambushMode && ship->onPlanet == onPlanet) return ship;
        const auto& captain = ship->character;
        const auto lead = captain && !captain->ships.empty() ? captain->ships.front() : nullptr;
        if (ship->isAShip && ship->alpha <= 0 && lead && lead->health == lead->totalHealth &&
            ship->factionNumber == FactionDefinition::FACTION_PIRATES)
            return ship;
    }
    return nullptr;
}

// ---- Landing

void PlayerShipIcon::landOnPlanet(const Planet& planet) {
    const auto map = galaxy();
    if (!planet || !map || (planet->definition && planet->definition->beacon)) return;
    if (!mapView().showsSolarSystem(*map)) {
        MapActs::installed().enterSolarSystem(planet->number);
        return;
    }
    if (planet->isJumpGate) jump(planet);
    else dock(planet);
}

void PlayerShipIcon::jump(const Planet& gate) {
    // A gate with this number leads nowhere, and a click on it does nothing.
    if (gate->number == NO_JUMP_GATE) return;
    if (isEscapePod()) {
        showMessage("Cannot Jump!", "Escape pods cannot travel between Solar Systems!");
        return;
    }
    const auto map = galaxy();
    MapActs::installed().leaveThroughGate(mapView().systemNumber(*map),
                                          gate->definition ? gate->definition->targetSolarSystem : -1);
}

void PlayerShipIcon::dock(const Planet& planet) {
    const auto map = galaxy();
    // Looked up before the landing is handed over, since that may take the map off the stack.
    const auto ambush = findAmbushEnemy();
    if (playerDefinition) {
        // The player's record must name the new place before MapActs takes over, so that whatever
        // opens there reads the right planet and system.
        playerDefinition->currentPlanet = planet->number;
        playerDefinition->currentWorld = mapView().systemNumber(*map);
    }
    MapActs::installed().dock(self<PlayerShipIcon>(), ambush, dockRecord(planet->number), planet->number,
                              mapView().pricing(*map));
}

void PlayerShipIcon::openNegotiation(const std::shared_ptr<definitions::character::CharacterDefinition>& captain,
                                     const std::string& context, const std::string& text, bool questBattle,
                                     const std::string& faction) {
    MapActs::installed().openNegotiation(captain, context, text, questBattle, faction);
}

void PlayerShipIcon::showMessage(const std::string& title, const std::string& text) {
    MapActs::installed().showMessage(title, text);
}

// Lets go of planets, marker, bar and player after the base class has cleaned up, so that the icon
// does not keep them alive.
void PlayerShipIcon::cleanUp() {
    ShipIcon::cleanUp();
    flyQueue = nullptr;
    markerTarget = nullptr;
    marker = nullptr;
    health_bar = nullptr;
    playerDefinition = nullptr;
}

// portAhead_ is not in the list; it just remembers the last port reported to MapActs.
CORE_FIELDS(PlayerShipIcon, flyQueue, playerDefinition, oldTemplateNumber, health_bar, accelerationProgress,
            ignoreClicksTimer, markerTarget, marker)

}  // namespace galaxy
