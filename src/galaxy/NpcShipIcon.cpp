/*
 * Runs a captain's ship on the map from its creation to its fade-out. construct() sets the
 * defaults, setFaction() finds the captain, and _init() builds emblem, picture and marker from
 * both, so the faction has to be set before _init(). Each tick _update() settles life and death
 * first, then the chase flag, movement, health bar and the look for enemies, and visibility last.
 * Planets, lanes and the player are reached through the map, and each use allows for there being
 * none. `in_battle` and `battle_cooldown` keep a ship out of further fights.
 */
#include "galaxy/NpcShipIcon.h"

#include <algorithm>
#include <cmath>

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "battle/ShipDisplay.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "galaxy/IconMapView.h"
#include "galaxy/MapActs.h"
#include "galaxy/NpcShipBeacon.h"
#include "galaxy/NpcShipBlockade.h"
#include "galaxy/NpcShipCrates.h"
#include "galaxy/NpcShipLoot.h"
#include "galaxy/NpcShipOccupation.h"
#include "galaxy/NpcShipRuins.h"
#include "galaxy/PathfindGalaxy.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/ShipBattle.h"
#include "galaxy/ShipGrid.h"
#include "galaxy/TradeLane.h"
#include "qor/InputManager.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/resource/Resources.h"
#include "qor/tools/ImageManager.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace galaxy {

using definitions::factions::FactionDefinition;
using qor::game::Entity;
using qor::resource::Resources;

namespace {
// A new ship stands this far out on both axes until something gives it a place.
constexpr double EMERGENCY_OFFSET = -10000;
constexpr double FRIENDLY_STANDING = 0.5;  // a faction's captains leave the player alone from here on
constexpr double LAND_DELAY_SPREAD = 200;
constexpr double WAIT_LOW = 1000, WAIT_SPREAD = 1000;
constexpr double MARKER_INSET = 16;
constexpr double BODY_SPEED_LOW = 0.6, BODY_SPEED_SPREAD = 0.8, BODY_SPEED_SCALE = 1.4;

bool onLane(const TradeLane& lane, const PlanetIcon* planet) {
    return lane.planetA.get() == planet || lane.planetB.get() == planet;
}
}  // namespace

std::shared_ptr<NpcShipIcon> NpcShipIcon::create() {
    auto icon = std::make_shared<NpcShipIcon>();
    icon->construct();
    return icon;
}

void NpcShipIcon::construct() {
    ShipIcon::construct();
    setLayerByName("Player");
    landDelay = static_cast<int>(LAND_DELAY_SPREAD * core::PlainRandom::next());
    // A draw of 0.5 gives (0.8 * 0.5 + 0.6) * 1.4 = 1.4, which speedMult() multiplies by 0.65 to
    // 0.91.
    chanceSpeedMult = (BODY_SPEED_SPREAD * core::PlainRandom::next() + BODY_SPEED_LOW) * BODY_SPEED_SCALE;
    // Works because construct() runs after make_shared has finished the object: inside a base
    // constructor the casts in isShip() would not yet see the derived kind.
    isAShip = isShip(this);
    character = definitions::character::CharacterDefinition::create();
    setAlpha(0);
    allowGeneralAttacks = true;
    position->x = position->y = EMERGENCY_OFFSET;
    in_battle = false;
    battle_cooldown = 0;
    wantedLevelHunter = false;
}

// Each special kind has to be named here. A new subclass that is left out counts as a ship, and
// would move, repair and look for fights like one.
bool NpcShipIcon::isShip(const NpcShipIcon* icon) const {
    return icon && !dynamic_cast<const NpcShipBeacon*>(icon) && !dynamic_cast<const NpcShipCrates*>(icon) &&
           !dynamic_cast<const NpcShipRuins*>(icon) && !dynamic_cast<const NpcShipLoot*>(icon) &&
           !dynamic_cast<const NpcShipBlockade*>(icon) && !dynamic_cast<const NpcShipOccupation*>(icon);
}

// Blockades and occupation fleets are not ships either but are missing here on purpose of the
// hover card: _init() lets them show one, and refuses it to the four kinds below.
bool NpcShipIcon::isDriftingKind() const {
    return dynamic_cast<const NpcShipBeacon*>(this) || dynamic_cast<const NpcShipCrates*>(this) ||
           dynamic_cast<const NpcShipRuins*>(this) || dynamic_cast<const NpcShipLoot*>(this);
}

std::shared_ptr<definitions::ship::ShipDefinition> NpcShipIcon::leadShip() const {
    return character && !character->ships.empty() ? character->ships.front() : nullptr;
}

// ---- Faction and captain

void NpcShipIcon::setFaction(int number, double levelMultiplier, int levelOverride) {
    // These three kinds take a faction and captain although they are not ships; crates, ruins and
    // loot return with theirs untouched.
    const bool guard = dynamic_cast<NpcShipOccupation*>(this) || dynamic_cast<NpcShipBlockade*>(this) ||
                       dynamic_cast<NpcShipBeacon*>(this);
    if (!isAShip && !guard) return;
    factionNumber = number;
    const auto map = galaxy();
    const auto record = map ? mapView().definition(*map) : nullptr;
    int level = 0;
    // The faction number is the index into the system's levels; a number outside the list leaves
    // the level at 0.
    if (record && number >= 0 && static_cast<std::size_t>(number) < record->sideLevels.size())
        level = record->sideLevels[static_cast<std::size_t>(number)];
    const auto& world = base::WorldData::_singleton;
    const auto player = world ? world->player : nullptr;
    // Only lifts a level below the player's. A faction level of 10 against a player at 31 gives 10
    // + 0.35 * 21 = 17.35, cut to 17; a multiplier of 1.5 then makes 25.5, cut to 25. An override
    // above 0 replaces all of this.
    if (player && level < player->level)
        level = static_cast<int>(qor::tools::Interpolation::linearInterpolateLock(level, player->level, LEVEL_TOWARD_PLAYER));
    level = static_cast<int>(level * levelMultiplier);
    if (levelOverride > 0) level = levelOverride;
    character = base::GalaxyCharacters::getSingleton()->getCharacter(number, level);
    faction = world ? world->getFaction(number) : nullptr;
    // The faction stays set even when no captain was found. leadShip() is then null,
    // getOverlayImage() returns an empty name, and _init() builds no picture from it.
    if (!character) return;
    character->faction = faction;
    if (dynamic_cast<NpcShipOccupation*>(this)) character->redoOccupationShips();
    else character->redoShip();
}

void NpcShipIcon::setPlanet(int number) {
    const auto map = galaxy();
    if (!map) return;
    // Matches the icon's own number, where getPlanet() matches the number in the definition. With
    // no match `onPlanet` keeps its old value; with duplicates the last one wins.
    for (const auto& planet : mapView().planets(*map))
        if (planet->number == number) onPlanet = planet;
}

ShipIcon::Planet NpcShipIcon::getPlanet(int number) {
    const auto map = galaxy();
    if (!map) return nullptr;
    for (const auto& planet : mapView().planets(*map))
        if (planet->definition && planet->definition->number == number) return planet;
    return nullptr;
}

// ---- Pictures

std::string NpcShipIcon::convertDefinitionToOverlayImageName(const definitions::ship::ShipDefinition& ship) const {
    // File names count from 1, so template 2 gives "galaxyplayer-3.png".
    return "galaxyplayer-" + std::to_string(ship.templateNumber + 1) + ".png";
}

std::string NpcShipIcon::getOverlayImage() {
    const auto ship = leadShip();
    return ship ? convertDefinitionToOverlayImageName(*ship) : "";
}

void NpcShipIcon::_init() {
    if (faction) {
        const auto emblem = Resources::getImage("factionship000" + std::to_string(faction->number + 1) + ".png");
        if (!emblem) CORE_TRACE("null faction: " + std::to_string(faction->number));
        setImage(emblem);
    }
    // The body has to exist before the next steps: `canDisplayInfo` tests for it, and the marker
    // is placed by its width.
    if (!getOverlayImage().empty()) createShipBody();
    canDisplayInfo = shipBody && character && character->faction && !isDriftingKind();
    currentDangerString = getDangerString();
    danger = Entity::create();
    danger->setLayerByName("AfterPlayer");
    if (!currentDangerString.empty()) danger->setImage(Resources::getImage(currentDangerString));
    const double w = shipBody ? shipBody->getWidth() : getWidth();
    // A body 64 wide puts the marker at x = 0.75 * 64 - 16 = 32 and y = -16.
    addChild(danger, 0.75 * w - MARKER_INSET, -MARKER_INSET);
}

void NpcShipIcon::createShipBody() {
    shipBody = Entity::create();
    shipBody->setLayer(layer.lock());
    const std::string name = getOverlayImage();
    // When the picture cannot be found the body stays an empty entity, so `shipBody` is set after
    // this call either way.
    if (isOverlayImageAnimated()) {
        if (const auto frames = Resources::getImageArray(name)) shipBody->getHelper()->animate(frames);
    } else if (const auto image = Resources::getImage(name)) {
        shipBody->setImage(image);
    }
    addChild(shipBody, 0, 0);
}

void NpcShipIcon::createHealthBar() { health_bar = hangHealthBar(); }

void NpcShipIcon::updateHealthBar() {
    const auto ship = leadShip();
    // A bar made here gets its progress and alpha on the next call, since this branch returns at
    // once.
    if (!health_bar) {
        if (ship && ship->health != ship->totalHealth) createHealthBar();
        return;
    }
    // The exact comparison works after repairs because repairAtPlanet() caps health at
    // totalHealth, so a mended ship meets it exactly and loses its bar.
    if (in_battle || !ship || ship->health == ship->totalHealth) {
        dropHealthBar(health_bar);
        return;
    }
    battle::ShipDisplay::installed().setBarProgress(*health_bar, ship->totalHealth > 0 ? ship->health / ship->totalHealth : 0);
    health_bar->setAlpha(danger ? danger->alpha : alpha);
}

bool NpcShipIcon::hidesOn(const PlanetIcon& planet) const {
    const bool deadSpace = planet.definition && planet.definition->deadSpace;
    // A dead-space planet hides its ships until the player is close. The const_cast is needed
    // because visible() is not a const method.
    return (deadSpace && !planet.playerClose) || !const_cast<PlanetIcon&>(planet).visible();
}

bool NpcShipIcon::visible() {
    // Comes before the planet tests, so a ship in a fight stays in view even when its planet or
    // target is hidden.
    if (in_battle) return true;
    if (onPlanet && hidesOn(*onPlanet)) return false;
    if (target && hidesOn(*target)) return false;
    return true;
}

void NpcShipIcon::updateVisibility() {
    // The order of the tests is their rank, as each may overturn the ones before. An ambusher is
    // hidden even at a planet the player can reach, a fly queue or a chase shows it again, and
    // visible() has the final say.
    bool hidden = true;
    if (target && target->canTravel()) hidden = false;
    if (onPlanet && onPlanet->canTravel()) hidden = false;
    if (ambushMode) hidden = true;
    if (!isAShip || flyQueue) hidden = false;
    if (chasingPlayer) hidden = false;
    if (!visible()) hidden = true;
    if (danger) {
        if (hidden) {
            danger->setAlpha(danger->alpha - MARKER_FADE);
            // In its first ticks a hidden ship goes straight to 0, so it is not seen fading away
            // just after it appears.
            if (internalTicks < MARKER_SNAP_TICKS) danger->setAlpha(0);
            if (danger->alpha < 0) danger->setAlpha(0);
        } else {
            danger->setAlpha(std::min(1.0, danger->alpha + MARKER_FADE));
        }
    }
    // The marker's alpha holds the state of the fade, at 0.02 a tick or 50 ticks from end to end;
    // the picture copies it here and the health bar does in updateHealthBar().
    if (shipBody && danger) shipBody->setAlpha(danger->alpha);
}

void NpcShipIcon::_remove() {
    if (danger) danger->remove();
}

// ---- Each tick

void NpcShipIcon::update() {
    ShipIcon::update();
    ShipGrid::refile(*this);
}

void NpcShipIcon::_update() {
    const auto* scene = liveScene();
    // Returning here also holds the lifetime check, the pacified count and the battle cooldown,
    // not only the movement.
    if (scene && !scene->guiLayerOK(0)) return;
    // The ship has just been removed when this is true, so nothing further may be done with it.
    if (updateLifeDeath()) return;
    if (character && character->pacifiedTicks > 0) character->pacifiedTicks -= 1;
    ShipIcon::_update();
    // Every kind counts its rest after a fight down, an occupation fleet or a blockade too: one
    // the player fled from is met again once it is over, not passed for good.
    if (!in_battle && battle_cooldown > 0) battle_cooldown -= 1;
    if (isAShip && !in_battle) {
        // The chase flag comes first because updateMovement() chooses by it, and the health bar
        // comes after the movement so that it shows repairs made in the same tick.
        updateChasingFlag();
        updateMovement();
        updateHealthBar();
        updateDangerDisplay();
        updateHealthCritical(leadShip());
        testEnemiesClose();
        updateInfoDisplay();
    }
    updateVisibility();
}

bool NpcShipIcon::updateLifeDeath() {
    // A fight puts the end off: a ship past its lifetime starts to fade only once `in_battle` is
    // cleared. From then on `fadingOut` is above 0, which also bars it from new fights. At a count
    // of 40 the alpha is 1 - 0.4 = 0.6, and at 100 the ship is removed; an ambusher goes on the
    // first step.
    if (lifetime > 0 && !in_battle && internalTicks > lifetime) {
        fadingOut += 1;
        const double a = 1 - 0.01 * fadingOut;
        if (shipBody) shipBody->setAlpha(a);
        if (danger) danger->setAlpha(a);
        setAlpha(a);
        if (fadingOut >= FADE_OUT_TICKS || ambushMode) {
            remove();
            return true;
        }
    }
    if (internalTicks <= FADE_IN_TICKS) {
        const double a = 0.01 * internalTicks * alpha;
        if (danger) danger->setAlpha(a);
        if (shipBody) shipBody->setAlpha(a);
    }
    return false;
}

void NpcShipIcon::updateChasingFlag() {
    const auto map = liveMap();
    const auto player = map ? mapView().playerIcon(*map) : nullptr;
    // Starts from yes, and each test below can only cancel it.
    bool chase = isAShip && !in_battle && !ambushMode && hostileToPlayer() && player;
    if (chase) {
        const auto& at = player->onPlanet;
        // A player at a living planet is left in peace.
        if (at && !(at->definition && at->definition->deadSpace)) chase = false;
        if (getHelper()->distanceTo(*player) > CHASE_DISTANCE) chase = false;
        const auto mine = leadShip();
        const auto theirs = player->playerDefinition && !player->playerDefinition->ships.empty()
                                ? player->playerDefinition->ships.front()
                                : nullptr;
        // Compares health in points, not shares: 60 against the player's 50 gives chase, 60
        // against 60 does not. totalHealth is tested before the division, so it never divides by
        // 0.
        if (!mine || mine->totalHealth <= 0 || mine->health / mine->totalHealth <= CRITICAL_HEALTH || !theirs ||
            theirs->health >= mine->health)
            chase = false;
        if (player->isEscapePod()) chase = false;
        const bool deadHere = onPlanet && onPlanet->definition && onPlanet->definition->deadSpace;
        // Near means the player's own planet or one a single lane away. When the player has no
        // planet neither holds, and the chase is off.
        const bool near = onPlanet && (onPlanet == at || std::any_of(onPlanet->connections.begin(),
                                                                     onPlanet->connections.end(), [&](const auto& lane) {
                                                                         return lane && at && onLane(*lane, at.get()) &&
                                                                                onLane(*lane, onPlanet.get());
                                                                     }));
        if (!deadHere || !near) chase = false;
    }
    // The permanent flag outranks all the tests above, distance, health and ambush included.
    chasingPlayer = chase || chasingPlayerPermanently;
}

void NpcShipIcon::chasingPlayerGetTarget() {
    const auto map = liveMap();
    const auto player = map ? mapView().playerIcon(*map) : nullptr;
    if (!player || !mapView().pathfinding(*map)) return;
    // Aims for where the player is heading, or else for where the player is.
    const Planet goal = player->target ? player->target : player->onPlanet;
    if (!goal || goal == onPlanet || !onPlanet) return;
    const auto path = mapView().pathfinding(*map)->pathfind(onPlanet, goal);
    // Only the first planet of the path is kept. updateMovement() asks again once `target` is
    // empty, so the chase follows a player who changes course.
    if (path && !path->empty()) target = path->front();
}

void NpcShipIcon::updateMovement() {
    if (stationary && onPlanet) {
        position->x = onPlanet->position->x;
        position->y = onPlanet->position->y;
    }
    if (stationary || ambushMode || !isAShip) return;
    // While a target is set, the wait for the next stop is prepared: `landed` goes back to 0 and
    // the delay is drawn again on each tick. A draw of 0.5 gives 1500; pirates, hunters and
    // pacified captains get 0. The shorter delay from construct() therefore serves only until the
    // first departure.
    if (target) {
        landed = 0;
        const bool hurried = wantedLevelHunter || (character && character->pacified) ||
                             factionNumber == FactionDefinition::FACTION_PIRATES;
        landDelay = hurried ? 0 : static_cast<int>(WAIT_SPREAD * core::PlainRandom::next() + WAIT_LOW);
        return;
    }
    // A fly queue goes before chasing, waiting and repairs. A number without a planet leaves
    // `target` empty, and the next tick takes the next number if one is left.
    if (flyQueue) {
        if (!flyQueue->empty()) {
            target = getPlanet(flyQueue->front());
            flyQueue->erase(flyQueue->begin());
        }
        if (flyQueue->empty()) flyQueue = nullptr;
        return;
    }
    if (chasingPlayer) {
        chasingPlayerGetTarget();
        return;
    }
    const auto map = liveMap();
    const auto player = map ? mapView().playerIcon(*map) : nullptr;
    // The wait is counted in steps whose size depends on whether the player is under way, so
    // landDelay is not a plain number of ticks.
    landed += player && player->target ? UNDER_WAY_GRACE_STEP : PARKED_GRACE_STEP;
    const bool friendly = planetIsFactionFriendly();
    repairAtPlanet();
    const bool repaired = !character || std::none_of(character->ships.begin(), character->ships.end(),
                                                     [](const auto& s) { return s && s->health < s->totalHealth; });
    // Past its delay, a damaged ship stays on only where `friendly` holds; elsewhere it leaves
    // with its damage.
    if (landed > landDelay && (repaired || !friendly)) leave();
}

void NpcShipIcon::repairAtPlanet() {
    if (!character || internalTicks % REPAIR_TICKS != 0) return;
    for (const auto& ship : character->ships) {
        if (!ship) continue;
        // From 45 of 100 points a ship needs six rounds: 55, 65, 75, 85, 95, then 100, where the
        // cap stops it. Rounds follow the ship's own tick count, not its landing, so a short stop
        // may bring none.
        ship->health = std::min(ship->totalHealth, ship->health + REPAIR_SHARE * ship->totalHealth);
    }
}

void NpcShipIcon::leave() {
    if (character && character->pacified && onPlanet && !(onPlanet->definition && onPlanet->definition->beacon)) {
        // A lifetime of 1 makes updateLifeDeath() start the fade once internalTicks is above 1. A
        // pacified captain thus ends its trip here, except at a beacon, from which it still flies
        // on.
        lifetime = 1;
        flyQueue = nullptr;
        chasingPlayer = false;
        return;
    }
    const auto map = liveMap();
    const auto scene = getScene();
    if (!scene || !onPlanet) return;
    const auto player = map ? mapView().playerIcon(*map) : nullptr;
    const bool pirating = player && player->playerDefinition && player->playerDefinition->pirating;
    // Holds only for a pirating player less than 500 units away; pirates and bounty hunters do not
    // shy from one.
    const bool avoid = player && getHelper()->distanceTo(*player) < AVOID_DISTANCE && pirating && !wantedLevelHunter &&
                       factionNumber != FactionDefinition::FACTION_PIRATES;
    std::vector<Planet> candidates;
    for (const auto& e : *scene->entities->every<TradeLane>()) {
        const auto& lane = static_cast<const TradeLane&>(*e);
        if (!onLane(lane, onPlanet.get())) continue;
        const Planet& other = lane.planetA == onPlanet ? lane.planetB : lane.planetA;
        // A hunter's match ends the search at once. For the rest the loop gathers every planet
        // allowed, and one is drawn below.
        if (other && takeLaneTo(other, avoid, candidates)) {
            target = other;
            return;
        }
    }
    // With no candidate `target` stays empty and `landed` stays above the delay, so the next ticks
    // try again.
    if (!candidates.empty())
        target = candidates[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(candidates.size()) - 1))];
}

// Whether a bounty hunter heads for the planet at once; else the planet may join the
// candidates.
bool NpcShipIcon::takeLaneTo(const Planet& other, bool avoid, std::vector<Planet>& candidates) {
    const auto map = liveMap();
    const auto player = map ? mapView().playerIcon(*map) : nullptr;
    // Judged by the captain's faction, not by `factionNumber` as in leave().
    const bool pirate = character && character->faction && character->faction->number == FactionDefinition::FACTION_PIRATES;
    // For 9000 of every 10000 ticks pirates skip living planets and everyone else skips dead
    // space. At randTicks 12500 the remainder is 2500 and the rule holds; at 19500 it is 9500 and
    // any planet will do. The rule stands before the hunter's test, so it binds hunters as well.
    if (other->definition && character && randTicks % DEAD_SPACE_PERIOD < DEAD_SPACE_KEPT &&
        other->definition->deadSpace != pirate)
        return false;
    const bool playersPlanet = player && (player->target == other || player->onPlanet == other);
    if (avoid && playersPlanet) return false;
    if (wantedLevelHunter && player) {
        const auto& route = player->flyQueue;
        // The whole queued route of the player counts, so a hunter may also head for a planet the
        // player has yet to reach.
        if (playersPlanet || (route && std::find(route->begin(), route->end(), other) != route->end())) return true;
    }
    candidates.push_back(other);
    return false;
}

std::vector<std::shared_ptr<TradeLane>> NpcShipIcon::freeLanes(bool uncounted) {
    std::vector<std::shared_ptr<TradeLane>> free;
    const auto scene = getScene();
    // An empty list also stands for no scene; NpcShipDrift::chooseLane() answers either by
    // removing the icon.
    if (!scene) return free;
    for (const auto& e : *scene->entities->every<TradeLane>()) {
        const auto lane = std::static_pointer_cast<TradeLane>(e);
        // loot_counter is raised by NpcShipDrift::setLane() and lowered by its _remove(), so with
        // `uncounted` a drifting thing does not pick a lane where another rests.
        if (!lane->_removed && !lane->isDangerous && lane->empty() && (!uncounted || lane->loot_counter == 0))
            free.push_back(lane);
    }
    return free;
}

// ---- Hostility and fights

bool NpcShipIcon::hostileToPlayer() const {
    // Asked of every ship every tick: the guards' kinds are looked up only for what is not a ship.
    if (!isAShip && !dynamic_cast<const NpcShipOccupation*>(this) && !dynamic_cast<const NpcShipBlockade*>(this))
        return false;
    // Outranks every cause below: even a bounty hunter is harmless once its captain is pacified.
    if ((character && character->pacified) || forceNotHostile) return false;
    // A ship without a faction is judged by its own flags alone.
    return factionHostileToPlayer(faction.get()) || hostile || searching || wantedLevelHunter;
}

bool NpcShipIcon::factionHostileToPlayer(const FactionDefinition* faction) {
    // A standing of exactly 0.5 is already friendly, while 0.49 is not; an aggressive faction
    // attacks at any standing.
    return faction && (faction->affiliation() < FRIENDLY_STANDING || faction->treatAggressively());
}

bool NpcShipIcon::factionsCollide(int a, int b) {
    const auto either = [a, b](int f) { return a == f || b == f; };
    // Both factions must be present, in either order, so equal numbers cannot pass here. The later
    // rules name a single faction and need a != b to keep it from fighting itself.
    if (either(FactionDefinition::FACTION_PIRATES) && either(FactionDefinition::FACTION_TRADERS)) return true;
    if (either(FactionDefinition::FACTION_CONFEDERACY) && either(FactionDefinition::FACTION_PIRATES)) return true;
    const auto map = liveMap();
    if (either(FactionDefinition::FACTION_CONFEDERACY) && map && mapView().inAct3(*map) && a != b) return true;
    return either(FactionDefinition::FACTION_TRICORP) && a != b;
}

bool NpcShipIcon::planetIsFactionFriendly() {
    if (!onPlanet) return false;
    const auto& dock = onPlanet->definition;
    if (dock && (dock->beacon || dock->dead)) return false;
    const bool pirate = factionNumber == FactionDefinition::FACTION_PIRATES;
    if (onPlanet->occupied) return pirate;
    if (pirate && dock && (dock->dead || dock->deadSpace)) return true;
    if (!dock || !character || !character->faction) return false;
    return factionsCollide(dock->factionNumber, character->faction->number);
}

// testEnemiesClose() asks this of the ship itself and of the other one, so neither side can be
// drawn into a second fight, or into one during its first 100 ticks.
bool NpcShipIcon::validForBattle(const NpcShipIcon& ship) const {
    if (!ship.isAShip || ship.in_battle || ship.ambushMode) return false;
    if (ship.battle_cooldown > 0 || ship.fadingOut > 0) return false;
    if (ship.internalTicks < NEW_SHIP_TICKS || ship.createQuestBattle) return false;
    return ship.allowGeneralAttacks;
}

void NpcShipIcon::testEnemiesClose() {
    // Looks on one tick in ten, and checks itself before it searches the grid.
    if (!isAShip || randTicks % LOOK_TICKS != 0 || !validForBattle(*this) || !faction) return;
    const auto scene = getScene();
    if (!scene) return;
    NpcShipIcon* enemy = nullptr;
    const auto fights = [this, &enemy](NpcShipIcon& other) {
        if (&other == this || !other.faction || !validForBattle(other)) return false;
        // Squared, straight from the positions.
        const double dx = other.position->x - position->x, dy = other.position->y - position->y;
        const double d2 = dx * dx + dy * dy;
        // The distance must lie strictly between 30 and 40. Offsets of 21 and 28 give 441 + 784 =
        // 1225, between 900 and 1600, and pass; 18 and 24 give exactly 900 and do not.
        if (!(d2 > FIGHT_NEAR * FIGHT_NEAR && d2 < FIGHT_FAR * FIGHT_FAR &&
              factionsCollide(other.faction->number, faction->number)))
            return false;
        enemy = &other;
        return true;
    };
    ShipGrid::lookNear(*scene->entities, position->x, position->y, FIGHT_FAR, fights);
    if (enemy) ShipBattle::create(self<NpcShipIcon>(), enemy->self<NpcShipIcon>());
}

void NpcShipIcon::createChanceEvent() { MapActs::installed().raiseChanceEvent(self<NpcShipIcon>()); }

void NpcShipIcon::cleanUp() {
    ShipIcon::cleanUp();
    // NpcShipDrift::_remove() needs this lane to lower its loot_counter, so it has to run before
    // cleanUp().
    hoveringTradeLane = nullptr;
    danger = shipBody = facIcon = nullptr;
    lines = nullptr;
    health_bar = nullptr;
    character = nullptr;
}

CORE_FIELDS(NpcShipIcon, faction, factionNumber, danger, chance, chanceSpeedMult, hostile, shipBody, in_battle,
            battle_cooldown, character, landDelay, landed, currentDangerString, lifetime, fadingOut, hoveringTradeLane,
            lines, chasingPlayer, chasingPlayerPermanently, searching, wantedLevelHunter, wantedLevelSmugglerHunter,
            hasBeenExtorted, flyQueue, createQuestBattle, allowGeneralAttacks, ambushMode, health_bar, isAShip,
            canDisplayInfo, facIcon, forceNotHostile)

}  // namespace galaxy
