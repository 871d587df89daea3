#include "MapPilot.h"

#include <algorithm>
#include <cstdio>
#include <cmath>

#include "Goal.h"
#include "base/QuestLogic.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "panels/GalaxyMapPanel.h"
#include "qor/game/Entity.h"
#include "scenes/GalaxyScene.h"

namespace campaign {

using Kind = Errand::Kind;
using State = Navigator::State;

namespace {

constexpr int PARK_PAUSE = 100;  // ticks between looks while holding position
constexpr int FLY_PAUSE = 40;    // between looks while under way
constexpr double REPAIR_BELOW = 0.7;  // of the hull's health: time to land
constexpr double HUNT_ABOVE = 0.9;    // of the hull's health: fit to go looking for a fight
constexpr int HUNT_WAIT = 3000;       // ticks at a dead-space point before trying the next
constexpr double INTERCEPT_ODDS = 2.5;  // a pirate fleet's hulls to the captain's own, at most
constexpr int CENSUS_TICKS = 5000;     // between two counts of the pirates in the trace
constexpr int INTERCEPT_GIVE_UP = 3000;  // ticks after which a pirate not yet met is let go
constexpr int POD_RETRY = 20000;        // ticks before a shipyard tried in a pod is tried again
constexpr int HUNT_PATIENCE = 15000;   // ticks of a hunt without a fight before a spell of trade
constexpr int OFFER_RETRY = 30000;      // ticks before a bar whose job was not taken is tried again
constexpr int REPAIR_VISIT = 1500;    // ticks to fly to a port, land and be mended there
constexpr int REPAIR_SHUNNED = 6000;  // ticks a port that did not mend the hull is passed over

}  // namespace

bool MapPilot::onOverview() {
    // The overview opens the system the ship jumped to by itself; a first look waits for it.
    deck_.hands.pause(deck_.tick, 50);
    return true;
}

int MapPilot::navigationWanted() const {
    const auto map = Navigator::systemMap();
    const auto* player = Deck::player();
    if (!map || !player) return 0;
    const Errand e = Goal::current(*player);
    int wanted = 0;
    for (const int dock : e.docks) {
        int target = dock;
        if (Navigator::systemOf(dock) != map->worldNumber) continue;
        if (const auto icon = Navigator::place(*map, target); icon && icon->definition)
            wanted = std::max(wanted, icon->definition->minimumSkill);
    }
    return wanted;
}

bool MapPilot::act() {
    if (!Screen::settled()) return false;
    const auto map = Navigator::systemMap();
    if (!map) return onOverview();
    auto* player = Deck::player();
    if (!player) return false;
    if (deck_.atlas && printed_.insert(map->worldNumber).second) printAtlas(*map);
    if (skills_.spend(navigationWanted(), outfitter_.pilotingWanted())) return true;
    // A tab left open (a click that met a tab's button) holds the map still: closed first.
    if (Hud::openPanel() && !Hud::open<panels::GalaxyMapPanel>()) return hud_.close();
    if (Deck::hullShare() < REPAIR_BELOW) return repair();
    const bool pod = map->playerIcon && map->playerIcon->isEscapePod();
    // A new pod, or a hull again: what was tried in the last pod is forgotten.
    if (pod != inPod_) {
        inPod_ = pod;
        podYardsTried_.clear();
        portsBeforePod_ = deck_.portVisits;
    }
    if (pod && toAShipyard()) return true;
    // A stronger hull seen in a shipyard and now within reach: the errand waits for it.
    if (const int yard = outfitter_.shipyardWorthVisiting(); !pod && yard >= 0 && Navigator::reachable(yard)) {
        if (lastErrand_ != "shipyard") {
            deck_.log("to the shipyard at " + std::to_string(yard));
            lastErrand_ = "shipyard";
        }
        return goAndLand(yard);
    }
    if (const int bar = barWithAJob(*player, map->worldNumber); bar >= 0 && !pod) {
        if (lastErrand_ != "job") {
            deck_.log("to the bar at " + std::to_string(bar) + " for a job");
            lastErrand_ = "job";
        }
        if (Navigator::parkedAt() == bar) offersTried_[bar] = deck_.tick;
        return goAndLand(bar);
    }
    const Errand e = Goal::current(*player);
    const std::string described = e.describe();
    if (described != lastErrand_) {
        deck_.log("errand: " + described);
        lastErrand_ = described;
    }
    return follow(e);
}

bool MapPilot::follow(const Errand& e) {
    landing_ = -1;
    switch (e.kind) {
        case Kind::Talk:
        case Kind::Land:
        case Kind::Bar:
        case Kind::Pay:
        case Kind::Return:
        case Kind::Search:
        case Kind::Mine:
            for (const int dock : e.docks)
                if (Navigator::reachable(dock)) return goAndLand(dock);
            if (!e.docks.empty()) {
                std::string why;
                Navigator::reachable(e.dock(), &why);
                blocked(why);
                return levelUp();
            }
            return trade();
        case Kind::Park: {
            std::string why;
            if (Navigator::reachable(e.dock(), &why)) return goAndStay(e.dock());
            blocked(why);
            return levelUp();
        }
        case Kind::Roam:
            return roam();
        case Kind::Touch:
            return touch(e);
        case Kind::Hunt:
            return hunt();
        case Kind::Free:
            for (const int dock : e.docks)
                if (Navigator::reachable(dock)) return goAndStay(dock);
            return hunt();
        case Kind::Goods:
            return fetch(e);
        case Kind::Money:
        case Kind::TakeOff:
        case Kind::None:
            return trade();
    }
    return false;
}

// With the side quests on and no job running, a bar of this system that offers one the
// captain has not done, flown to and landed at (then left alone for a while, if its job is
// not taken there); -1 when there is none.
int MapPilot::barWithAJob(const definitions::character::PlayerDefinition& player, int system) {
    if (!deck_.sideQuests || Deck::onAJob(player)) return -1;
    using definitions::quest::QuestDefinition;
    QuestDefinition::getSingleton();
    for (const auto& quest : QuestDefinition::allQuests) {
        if (!quest || quest->mainQuest || Navigator::systemOf(quest->planet) != system) continue;
        const auto tried = offersTried_.find(quest->planet);
        if (tried != offersTried_.end() && deck_.tick - tried->second < OFFER_RETRY) continue;
        if (Navigator::reachable(quest->planet) && !QuestDefinition::getQuestsForPlanet(quest->planet).empty())
            return quest->planet;
    }
    return -1;
}

void MapPilot::blocked(const std::string& why) {
    if (why == lastBlocked_) return;
    lastBlocked_ = why;
    if (deck_.journal) deck_.journal->note(deck_.tick, "waits: " + why);
}

bool MapPilot::goAndLand(int dock) {
    landing_ = dock;
    return go(dock, true);
}

bool MapPilot::goAndStay(int dock) { return go(dock, false); }

// One look on the way to the dock: on arrival the ship lands there or holds position.
bool MapPilot::go(int dock, bool land) {
    switch (navigator_.goTo(dock)) {
        case State::Arrived:
            if (land) {
                deck_.log("land at " + std::to_string(dock));
                return navigator_.land();
            }
            deck_.hands.pause(deck_.tick, PARK_PAUSE);
            return true;
        case State::Moving:
            deck_.hands.pause(deck_.tick, FLY_PAUSE);
            return true;
        case State::Clicked:
            return true;
        case State::Blocked:
            blocked(navigator_.why());
            return trade();
    }
    return false;
}

// Back and forth over the lanes next to where the ship is, so that the flight time counts.
bool MapPilot::roam() {
    const auto map = Navigator::systemMap();
    const int here = Navigator::parkedAt();
    if (here < 0) {
        deck_.hands.pause(deck_.tick, FLY_PAUSE);
        return true;
    }
    const auto icon = Navigator::place(*map, here);
    std::vector<int> next;
    if (icon)
        for (const auto& lane : icon->connections) {
            if (!lane) continue;
            const auto other = lane->planetA == icon ? lane->planetB : lane->planetA;
            if (other && other->definition && !other->isJumpGate && other->canTravel()) next.push_back(other->number);
        }
    if (next.empty()) return trade();
    return goAndStay(next[static_cast<std::size_t>(roamIndex_++) % next.size()]);
}

// Flies to where the ship the errand names stands (its planet, or its next one); a ship that
// hovers on a lane is met by flying that lane from one end to the other.
bool MapPilot::touch(const Errand& e) {
    const auto ship = std::dynamic_pointer_cast<galaxy::ShipIcon>(e.ship.lock());
    if (ship && !ship->_removed && ship->hoverA && ship->hoverB) {
        const bool atA = Navigator::parkedAt() == ship->hoverA->number;
        const auto end = atA ? ship->hoverB : ship->hoverA;
        std::string why;
        if (Navigator::reachable(end->number, &why)) return goAndStay(end->number);
        blocked("the ship hovers by " + std::to_string(end->number) + ": " + why);
        return levelUp();
    }
    if (ship && !ship->_removed) {
        const auto place = ship->target ? ship->target : ship->onPlanet;
        std::string why;
        if (place && place->definition && Navigator::reachable(place->number, &why)) return goAndStay(place->number);
        if (place && !why.empty()) {
            blocked("the ship is bound for " + std::to_string(place->number) + ": " + why);
            return levelUp();
        }
    }
    for (const int dock : e.docks)
        if (Navigator::reachable(dock)) return goAndStay(dock);
    if (e.docks.empty()) return trade();
    std::string why;
    Navigator::reachable(e.dock(), &why);
    blocked(why);
    return levelUp();
}

// A place out of reach for the Navigation skill: the level it takes comes sooner from
// fights than from trade, so the captain goes where pirates are, while the hull is sound.
bool MapPilot::levelUp() { return Deck::hullShare() >= HUNT_ABOVE ? hunt() : trade(); }

// A pirate seen on the map is met head on: the captain flies to where it is bound, and
// the ships meet on the lane. Only a fleet whose hulls, as its card shows them, are not
// far above the captain's own is taken on.
bool MapPilot::intercept() {
    const auto map = Navigator::systemMap();
    const auto* player = Deck::player();
    if (!map || !player || player->ships.empty() || !player->ships.front()) return false;
    // One met for long without a fight (it keeps away, or will not fight now) is let go.
    if (const auto quarry = quarry_.lock(); quarry && deck_.tick - quarrySince_ > INTERCEPT_GIVE_UP) {
        const auto& npc = static_cast<const galaxy::NpcShipIcon&>(*quarry);
        deck_.log("let the pirate go: at " + std::to_string(npc.onPlanet ? npc.onPlanet->number : -1) + " bound for " +
                  std::to_string(npc.target ? npc.target->number : -1) + ", cooldown " +
                  std::to_string(npc.battle_cooldown) + ", pacified " +
                  std::to_string(npc.character ? npc.character->pacifiedTicks : 0) + ", no contact " +
                  std::to_string(npc.noCollideTicks));
        std::erase_if(letGo_, [](const auto& w) { return w.expired(); });
        letGo_.push_back(quarry);
        quarry_.reset();
    }
    const double own = player->ships.front()->health;
    const auto& at = *map->playerIcon;
    std::shared_ptr<qor::game::Entity> best;
    int bestPlace = -1;
    double nearest = 1e18;
    for (const auto& e : *map->entities->every<galaxy::NpcShipIcon>()) {
        auto& npc = static_cast<galaxy::NpcShipIcon&>(*e);
        if (judge(npc, own) != Pirate::Met ||
            std::any_of(letGo_.begin(), letGo_.end(), [&](const auto& w) { return w.lock() == e; }))
            continue;
        const auto place = npc.target ? npc.target : npc.onPlanet;
        const double d = std::hypot(npc.position->x - at.position->x, npc.position->y - at.position->y);
        if (d < nearest) {
            nearest = d;
            best = e;
            bestPlace = place->number;
        }
    }
    if (!best) {
        if (deck_.trace && deck_.tick - lastCensus_ > CENSUS_TICKS) {
            lastCensus_ = deck_.tick;
            deck_.log("no pirate to meet: " + census(own));
        }
        return false;
    }
    if (best != quarry_.lock()) {
        quarry_ = best;
        quarrySince_ = deck_.tick;
    }
    if (bestPlace != interceptAt_) {
        deck_.log("intercept a pirate bound for " + std::to_string(bestPlace));
        interceptAt_ = bestPlace;
    }
    return goAndStay(bestPlace);
}

// What keeps the captain from meeting a ship of the map, if it is a pirate at all.
MapPilot::Pirate MapPilot::judge(galaxy::NpcShipIcon& npc, double own) {
    if (npc._removed || !npc.isAShip || !npc.faction ||
        npc.faction->number != definitions::factions::FactionDefinition::FACTION_PIRATES)
        return Pirate::None;
    if (!npc.hostileToPlayer()) return Pirate::Calm;
    if (npc.in_battle || npc.ambushMode) return Pirate::Busy;
    if (npc.character && Deck::fleetHealth(*npc.character) > own * INTERCEPT_ODDS) return Pirate::Strong;
    const auto place = npc.target ? npc.target : npc.onPlanet;
    if (!place || !place->definition || place->isJumpGate || !Navigator::reachable(place->number)) return Pirate::Far;
    return Pirate::Met;
}

// The pirates on the map, counted by what keeps the captain from meeting them.
std::string MapPilot::census(double own) const {
    const auto map = Navigator::systemMap();
    std::map<Pirate, int> count;
    for (const auto& e : *map->entities->every<galaxy::NpcShipIcon>())
        ++count[judge(static_cast<galaxy::NpcShipIcon&>(*e), own)];
    const int all = count[Pirate::Calm] + count[Pirate::Busy] + count[Pirate::Strong] + count[Pirate::Far] + count[Pirate::Met];
    return std::to_string(all) + " pirates, " + std::to_string(count[Pirate::Calm]) + " not hostile, " +
           std::to_string(count[Pirate::Busy]) + " fighting or lying in wait, " + std::to_string(count[Pirate::Strong]) +
           " too strong, " + std::to_string(count[Pirate::Far]) + " out of reach";
}

// Pirates keep to dead space and chase a ship that stops there: with none in sight the
// captain waits at the nearest dead-space points in turn.
bool MapPilot::hunt() {
    // Without weapons enough no pirate is sought out: trade buys them first.
    if (!Outfitter::armed()) return trade();
    if (intercept()) return true;
    interceptAt_ = -1;
    if (huntIsIdle()) return trade();
    const auto map = Navigator::systemMap();
    const auto& ship = *map->playerIcon;
    std::vector<std::pair<double, int>> spots;
    for (const auto& p : map->allPlanets) {
        if (!p || !p->definition || !p->definition->deadSpace || p->isJumpGate || !p->canTravel()) continue;
        spots.emplace_back(std::hypot(p->position->x - ship.position->x, p->position->y - ship.position->y), p->number);
    }
    if (spots.empty()) return trade();  // no dead space within reach: trade brings some experience
    std::sort(spots.begin(), spots.end());
    const int here = Navigator::parkedAt();
    if (huntSpot_ < 0 || (here == huntSpot_ && deck_.tick - huntSince_ > HUNT_WAIT)) {
        const int previous = huntSpot_;
        huntSpot_ = spots[static_cast<std::size_t>(huntTurn_++) % std::min<std::size_t>(spots.size(), 3)].second;
        if (huntSpot_ == previous && spots.size() > 1) huntSpot_ = spots[static_cast<std::size_t>(huntTurn_++) % 2].second;
        huntSince_ = deck_.tick;
        deck_.log("hunt at " + std::to_string(huntSpot_));
    }
    if (here != huntSpot_) huntSince_ = deck_.tick;
    return goAndStay(huntSpot_);
}

// A hunt that has met no pirate for a long while turns to trade for as long again, then
// hunts again: the money buys a stronger hull and the trade brings levels, and the pirates
// that were too strong or bound out of reach become ones to meet.
bool MapPilot::huntIsIdle() {
    if (!deck_.journal) return false;
    const int fights = deck_.journal->battlesWon() + deck_.journal->battlesLost() + deck_.journal->battlesFled();
    if (fights != fightsSeen_) {
        fightsSeen_ = fights;
        lastFight_ = deck_.tick;
    }
    const int idle = deck_.tick - lastFight_;
    return idle > HUNT_PATIENCE && (idle / HUNT_PATIENCE) % 2 == 1;
}

// Every place of the map with its Navigation level, kind and lanes, for tuning the world.
void MapPilot::printAtlas(const scenes::GalaxyScene& map) const {
    std::printf("atlas of system %d\n", map.worldNumber);
    for (const auto& p : map.allPlanets) {
        if (!p || !p->definition) continue;
        const auto& d = *p->definition;
        std::printf("  %d %s nav %d at %.0f,%.0f%s%s%s%s lanes:", p->number, p->name.c_str(), d.minimumSkill, p->position->x,
                    p->position->y, d.deadSpace ? " deadspace" : "", d.dead ? " dead" : "", d.beacon ? " beacon" : "",
                    p->isJumpGate ? " gate" : "");
        for (const auto& lane : p->connections) {
            if (!lane) continue;
            const auto other = lane->planetA == p ? lane->planetB : lane->planetA;
            if (other) std::printf(" %d%s", other->number, lane->isDangerous ? "!" : "");
        }
        std::printf("\n");
    }
}

// A landing mends the hull: the nearest port that can be reached.
bool MapPilot::repair() {
    const auto map = Navigator::systemMap();
    const auto& ship = *map->playerIcon;
    int best = -1;
    double nearest = 1e18;
    // A port that left the hull as it was (a strike, no mechanic, a bill above the purse) is
    // passed over for a while: the captain tries the next one.
    const auto refused = [&](int dock) {
        const auto t = repairTried_.find(dock);
        return t != repairTried_.end() && deck_.tick - t->second > REPAIR_VISIT && deck_.tick - t->second < REPAIR_SHUNNED;
    };
    for (const auto& p : map->allPlanets) {
        if (!p || !p->definition || p->isJumpGate || p->definition->dead || p->definition->beacon || !p->canTravel()) continue;
        if (refused(p->number)) continue;
        const double d = std::hypot(p->position->x - ship.position->x, p->position->y - ship.position->y);
        if (d < nearest) {
            nearest = d;
            best = p->number;
        }
    }
    if (best < 0) return false;
    if (const auto t = repairTried_.find(best); t == repairTried_.end() || deck_.tick - t->second >= REPAIR_SHUNNED)
        repairTried_[best] = deck_.tick;
    if (lastErrand_ != "repair") {
        deck_.log("to port for repairs");
        lastErrand_ = "repair";
    }
    return goAndLand(best);
}

// An escape pod cannot jump: the captain flies it where the tracker's arrow points, the
// shipyard the game sends a pod to; failing that to the nearest shipyard not yet tried in it
// (or to a port not seen yet, which may have one), where the outfitter buys a hull.
bool MapPilot::toAShipyard() {
    const auto map = Navigator::systemMap();
    const int told = base::QuestLogic::escapePodDock(map->worldNumber);
    // Once the pod has been in port there, the yard is tried.
    if (told > 0 && deck_.lastPort == told && deck_.portVisits > portsBeforePod_) podYardsTried_[told] = deck_.tick;
    if (told > 0 && !podYardsTried_.contains(told) && Navigator::reachable(told)) {
        if (lastErrand_ != "pod") {
            deck_.log("in an escape pod: to the shipyard the tracker points at, " + std::to_string(told));
            lastErrand_ = "pod";
        }
        return goAndLand(told);
    }
    // A shipyard seen to sell a hull the captain can buy now, in this system.
    if (const int yard = outfitter_.shipyardWorthVisiting(); yard >= 0 && Navigator::systemOf(yard) == map->worldNumber &&
                                                             Navigator::reachable(yard))
        return goAndLand(yard);
    const int here = Navigator::parkedAt();
    if (here >= 0 && trader_.hasService(here, "shipbuilder")) podYardsTried_[here] = deck_.tick;
    // A shipyard's stock changes with time: one tried long ago is tried again.
    std::erase_if(podYardsTried_, [&](const auto& tried) { return deck_.tick - tried.second > POD_RETRY; });
    const auto& ship = *map->playerIcon;
    int best = -1;
    double nearest = 1e18;
    for (const auto& p : map->allPlanets) {
        if (!p || !p->definition || p->isJumpGate || !trader_.hasService(p->number, "shipbuilder")) continue;
        // A pod cannot jump: only this system's shipyards.
        if (podYardsTried_.contains(p->number) || !p->canTravel()) continue;
        const double d = std::hypot(p->position->x - ship.position->x, p->position->y - ship.position->y);
        if (d < nearest) {
            nearest = d;
            best = p->number;
        }
    }
    if (best < 0) best = nearestUnseen(here);
    if (best < 0) return false;
    if (lastErrand_ != "pod") {
        deck_.log("in an escape pod: to the shipyard at " + std::to_string(best));
        lastErrand_ = "pod";
    }
    return goAndLand(best);
}

// The nearest place with a dock the captain has not landed at yet, or -1.
int MapPilot::nearestUnseen(int here) const {
    const auto map = Navigator::systemMap();
    int best = -1;
    double nearest = 1e18;
    const auto& ship = *map->playerIcon;
    for (const auto& p : map->allPlanets) {
        if (!p || !p->definition || p->isJumpGate || p->definition->dead || p->definition->beacon) continue;
        if (trader_.visited(p->number) || p->number == here || !p->canTravel()) continue;
        const double d = std::hypot(p->position->x - ship.position->x, p->position->y - ship.position->y);
        if (d < nearest) {
            nearest = d;
            best = p->number;
        }
    }
    return best;
}

// To a market known to have what the errand wants still.
bool MapPilot::fetch(const Errand& e) {
    const auto* player = Deck::player();
    for (const auto& [shortName, units] : e.goods) {
        int held = 0;
        for (const auto& lot : player->commodities)
            if (lot && lot->getShortName() == shortName) held = std::max(held, lot->amount);
        if (held >= units) continue;
        const int dock = trader_.marketSelling(shortName, -1);
        if (dock >= 0 && Navigator::reachable(dock)) return goAndLand(dock);
        if (tradeTarget_ < 0) tradeTarget_ = nearestUnseen(Navigator::parkedAt());
        if (tradeTarget_ >= 0) return trade();
    }
    return trade();
}

bool MapPilot::trade() {
    const int here = Navigator::parkedAt();
    const auto map = Navigator::systemMap();
    const auto* player = Deck::player();
    if (!map || !player) return false;
    // A market chosen is flown to before another is thought of.
    if (tradeTarget_ >= 0 && Navigator::reachable(tradeTarget_)) {
        const int target = tradeTarget_;
        if (target == here) tradeTarget_ = -1;  // there: it lands, and the port decides anew
        return goAndLand(target);
    }
    tradeTarget_ = -1;
    // Sell what is carried where it pays best; with nowhere known to sell it, or with an
    // empty hold, see a market not seen yet; else buy where things are cheap.
    int best = -1;
    long bestValue = 0;
    // Markets of this system only: a trade leg through a gate and back takes the captain away
    // from the errand that brought him here.
    const auto nearby = [&](int dock) {
        return dock != here && Navigator::systemOf(dock) == map->worldNumber && Navigator::reachable(dock);
    };
    for (const int dock : trader_.knownMarkets()) {
        if (!nearby(dock)) continue;
        long value = 0;
        for (const auto& lot : player->commodities)
            if (lot) value += static_cast<long>(trader_.priceAt(dock, lot->getName()) - lot->paidPrice) * lot->amount;
        if (value > bestValue) {
            bestValue = value;
            best = dock;
        }
    }
    if (best < 0) best = nearestUnseen(here);
    if (best < 0) {
        double margin = 0;
        for (const int dock : trader_.knownMarkets()) {
            if (!nearby(dock)) continue;
            const auto buys = trader_.buysHere(dock);
            if (!buys.empty() && buys.front().margin > margin) {
                margin = buys.front().margin;
                best = dock;
            }
        }
    }
    if (best < 0) return roam();
    tradeTarget_ = best;
    deck_.log("trade at " + std::to_string(best) + " from " + std::to_string(here));
    return goAndLand(best);
}

}  // namespace campaign
