/*
 * Tests a finished plan against fixed rules and gathers a line of text for each breach instead of
 * stopping at the first. The entry point builds one checker, runs the checks over the whole plan
 * or map by map, and returns the collected lines. The checks do not change the plan. Markets must
 * be planned beforehand, since the trade checks read the prices and sale lists, and lane ends must
 * be valid positions in their map's place list, since they are used as indexes without a test.
 */
#include "PlanChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "LaneBinding.h"
#include "LaneBuilder.h"
#include "MarketPlanner.h"
#include "NavigationRules.h"
#include "PlanReach.h"

namespace {

// Indexed by system number less one, so it covers systems 1 to 4 only.
const int minimumPlaces[4] = {165, 27, 6, 56};
// The levels each system's factions may have: Galali's pirates hold its planets in act 2,
// where an occupation fleet is made at twice their level, so Galali stays near the levels a
// captain has there.
const int factionRange[4][2] = {{1, 8}, {4, 10}, {10, 18}, {12, 22}};
// These are the first halves of hazard keys; phenomena() appends ".damage" and ".damage_rate" to
// them.
const char* const kinds[] = {"blackhole", "mineralStorm", "ionStorm", "comet", "laneAsteroid"};

std::string dockText(int number) { return "dock " + std::to_string(number); }

// Takes dock numbers, while lanes store positions in the place list, so each end is translated
// first. A lane counts in either direction.
bool hasLane(const SpaceMap& map, int na, int nb) {
    for (const Lane& l : map.lanes) {
        int a = map.places[static_cast<std::size_t>(l.a)].number(), b = map.places[static_cast<std::size_t>(l.b)].number();
        if ((a == na && b == nb) || (a == nb && b == na)) return true;
    }
    return false;
}

// The second search is for the literal characters \newline\, backslashes included; real line
// breaks and tabs are caught by the last test.
bool badText(const std::string& s) {
    return s.find('#') != std::string::npos || s.find("\\newline\\") != std::string::npos ||
           std::any_of(s.begin(), s.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
}

// A missing key gives NaN, for which > and < are false but != is true. A range test therefore
// stays silent about it, while a test such as "!= 0" reports it.
double numberOf(const SpaceMap& map, const std::string& key) {
    auto it = map.phenomena.find(key);
    return it == map.phenomena.end() ? NAN : std::atof(it->second.c_str());
}

}  // namespace

// Both reach() and homeTrade() walk this list, so a dock added here must be a living place within
// Navigation 1, and its market and shipyard count towards the home trade rules.
const std::vector<int>& PlanChecks::homeCluster() {
    static const std::vector<int> docks = {0, 1, 2, 3, 10, 62, 68, 70, 71, 72, 73, 74, 77, 85, 86, 87};
    return docks;
}

// The order of the calls is the order of the reported lines. The overview goes through the same
// hazard check as the systems but has its own check for places and lanes.
std::vector<std::string> PlanChecks::run(const GalaxyPlan& plan) {
    PlanChecks c(plan);
    c.numbering();
    c.fixedDocks();
    c.gates();
    for (const SpaceMap& map : plan.systems) {
        c.lanes(map);
        c.phenomena(map);
        c.texts(map);
    }
    c.phenomena(plan.overview);
    c.overview();
    c.reach();
    c.markets();
    c.homeTrade();
    c.factionLevels();
    c.battleMarks();
    return c.problems_;
}

void PlanChecks::numbering() {
    for (const SpaceMap& map : plan_.systems) {
        std::string system = "system " + std::to_string(map.number);
        // The number is tested first because it indexes a table of four entries.
        if (map.number <= 4 && map.count < minimumPlaces[map.number - 1])
            problem(system + " places " + std::to_string(map.count) + " docks, fewer than the " +
                    std::to_string(minimumPlaces[map.number - 1]) + " the game's code names");
        if (static_cast<int>(map.places.size()) != map.count)
            problem(system + " asks for " + std::to_string(map.count) + " places and has " + std::to_string(map.places.size()));
        // Index and list position must agree, since the dock number is built from the index: the
        // place at position 2 of system 2 is dock 1002.
        for (int i = 0; i < static_cast<int>(map.places.size()); ++i)
            if (map.places[static_cast<std::size_t>(i)].index != i)
                problem(system + ": the places are not numbered 0 to " + std::to_string(map.count - 1) + " without gaps");
    }
}

// Reports only the first failure of a dock: absent, wrong kind, or drawn by a field. An empty kind
// accepts any kind.
void PlanChecks::expectDock(int number, const std::string& kind, const std::string& what) {
    const Place* p = plan_.dock(number);
    if (!p) problem(dockText(number) + " (" + what + ") is not placed");
    else if (!kind.empty() && p->kind != kind) problem(dockText(number) + " (" + what + ") must be a " + kind);
    else if (p->fromField) problem(dockText(number) + " (" + what + ") must be placed by hand");
}

void PlanChecks::fixedDocks() {
    // PlanReach starts its search from this same dock.
    const Place* start = plan_.dock(3);
    if (!start || !start->living() || !start->hasMarket() || !start->services.count("shipyard"))
        problem("dock 3, the start, must be a living place with a market and a shipyard");
    for (int shipyard : {3, 1002, 2005, 3005}) {
        const Place* p = plan_.dock(shipyard);
        if (!p || !p->services.count("shipyard")) problem(dockText(shipyard) + " must have a shipyard");
    }
    // Each pair is a gate's dock number and the system it must lead to; -1 marks a gate that leads
    // nowhere, which gates() skips.
    const int gates[][2] = {{25, 2}, {26, 4}, {33, -1}, {1025, 1}, {1026, 3}, {2003, 2}, {3003, 1}};
    for (const auto& g : gates) {
        expectDock(g[0], "gate", "a jump gate");
        const Place* p = plan_.dock(g[0]);
        // Tested apart from expectDock, so a dock of the wrong kind can be reported for its target
        // as well.
        if (p && p->target != g[1]) problem(dockText(g[0]) + " must lead to system " + std::to_string(g[1]));
    }
    for (int n = 12; n <= 23; ++n) {
        const Place* p = plan_.dock(n);
        if (!p || p->kind != "deadworld") problem(dockText(n) + " must be a dead world");
    }
    for (int n : {4, 6, 59, 61, 64, 66, 157, 159, 160, 161, 164, 3002, 3012, 3013, 3045, 3055}) expectDock(n, "", "a story place");
    // Each neighbouring pair needs a lane, so these nine docks ask for eight lanes, from 160-159
    // to 61-6.
    const int route[] = {160, 159, 157, 66, 64, 4, 59, 61, 6};
    for (std::size_t i = 1; i < std::size(route); ++i)
        if (!hasLane(plan_.system(1), route[i - 1], route[i]))
            problem("the story route needs a lane from dock " + std::to_string(route[i - 1]) + " to dock " + std::to_string(route[i]));
}

void PlanChecks::gates() {
    for (const SpaceMap& map : plan_.systems)
        for (const Place& p : map.places) {
            if (p.kind != "gate" || p.target == -1) continue;
            // Counts the gates in the target system that lead here. None leaves no way back, and
            // with two PlanReach::partner would simply take the first.
            int back = 0;
            // A target outside 1 to 8 is not looked up; the count stays 0 and the gate is reported
            // below.
            if (p.target >= 1 && p.target <= 8)
                for (const Place& q : plan_.system(p.target).places) back += q.kind == "gate" && q.target == p.system;
            if (back != 1)
                problem(dockText(p.number()) + " leads to system " + std::to_string(p.target) + ", which must have exactly one gate back (has " +
                        std::to_string(back) + ")");
        }
}

void PlanChecks::lanes(const SpaceMap& map) {
    // Counted by list position, to find places without lanes once all lanes are seen.
    std::vector<int> laneCount(map.places.size(), 0);
    std::set<std::pair<int, int>> seen;
    for (const Lane& l : map.lanes) {
        const Place &a = map.places[static_cast<std::size_t>(l.a)], &b = map.places[static_cast<std::size_t>(l.b)];
        ++laneCount[static_cast<std::size_t>(l.a)];
        ++laneCount[static_cast<std::size_t>(l.b)];
        std::string name = "the lane from " + dockText(a.number()) + " to " + dockText(b.number());
        // The smaller end goes first, so a lane 3-7 and a lane 7-3 are the same entry and the
        // second insert fails.
        if (!seen.insert({std::min(l.a, l.b), std::max(l.a, l.b)}).second) problem(name + " is there twice");
        // Looks up which two places the lane's midpoint binds to; they must be this lane's own
        // ends, in either order.
        auto bound = LaneBinding::bind(map.places, (a.x + b.x) / 2, (a.y + b.y) / 2);
        bool exact = bound && ((bound->first == l.a && bound->second == l.b) || (bound->first == l.b && bound->second == l.a));
        // The lane must pass both the midpoint lookup and the bindsTo test with LaneBinding::safe.
        if (!exact || !LaneBinding::bindsTo(map.places, l.a, l.b, LaneBinding::safe)) problem(name + " does not bind to its ends");
        // The stored flag has to equal what LaneBuilder::dangerous says of the two ends, so a flag
        // set wrongly either way is reported.
        if (l.danger != LaneBuilder::dangerous(a, b)) problem(name + " must be a danger lane exactly when it leads from a living place into dead space");
    }
    for (std::size_t i = 0; i < map.places.size(); ++i)
        if (laneCount[i] == 0) problem(dockText(map.places[i].number()) + " has no lane");
}

void PlanChecks::reach() {
    // The constructor does the whole search, so one object answers every query below.
    PlanReach reach(plan_);
    for (int dock : homeCluster()) {
        const Place* p = plan_.dock(dock);
        if (!p || !p->living()) problem(dockText(dock) + " of the home cluster must be a living place");
        // An unreachable dock has a huge level and is reported here too.
        if (reach.levelFor(dock) > 1) problem(dockText(dock) + " of the home cluster needs Navigation " + std::to_string(reach.levelFor(dock)));
    }
    for (int s = 1; s <= 4; ++s)
        for (const Place& p : plan_.system(s).places)
            if (reach.levelFor(p.number()) > 60) problem(dockText(p.number()) + " cannot be reached at Navigation 60");
    // Pairs of gate dock and intended level, with one level of leeway: gate 25 may need 2, 3 or 4.
    // A missing gate is passed over, as fixedDocks() already reports it.
    const int gateLevels[][2] = {{25, 3}, {1026, 7}, {26, 10}};
    for (const auto& g : gateLevels)
        if (const Place* p = plan_.dock(g[0]); p && std::abs(NavigationRules::required(plan_, *p) - g[1]) > 1)
            problem(dockText(g[0]) + " should need Navigation about " + std::to_string(g[1]) + ", not " +
                    std::to_string(NavigationRules::required(plan_, *p)));
}

void PlanChecks::markets() {
    for (const SpaceMap& map : plan_.systems)
        for (const Place& p : map.places) {
            if (!p.hasMarket()) continue;
            bool lawful = p.lawfulness() >= MarketPlanner::lawful;
            // The planner's bands run from 0.55 to 1.75 and so fit inside these limits.
            for (const auto& [good, mult] : p.prices)
                if (mult < 0.5 || mult > 1.8) problem(dockText(p.number()) + " prices " + good + " outside 0.5 to 1.8");
            for (const std::string& good : plan_.contraband) {
                bool sells = std::count(p.forSale.begin(), p.forSale.end(), good) != 0;
                bool refuses = std::count(p.notForSale.begin(), p.notForSale.end(), good) != 0;
                // Not selling is not enough: a lawful dock must also list each contraband good as
                // refused.
                if (lawful && (sells || !refuses)) problem(dockText(p.number()) + " is lawful and must not sell " + good);
            }
            // Hops are indexed by list position, so hops[i] belongs to map.places[i]. They follow
            // lanes within this system only, so a buyer beyond a jump gate does not count.
            std::vector<int> hops = PlanReach::hopsFrom(map, p.index);
            for (const std::string& good : plan_.goods) {
                if (!MarketPlanner::makes(p, good)) continue;
                bool buyer = false;
                for (std::size_t i = 0; i < map.places.size() && !buyer; ++i)
                    buyer = hops[i] >= 1 && hops[i] <= 2 && MarketPlanner::needs(map.places[i], good);
                // The lower limit of one hop rules out the dock itself, at 0, and unconnected
                // places, at -1.
                if (!buyer) problem(dockText(p.number()) + " makes " + good + " with no market a lane or two away that needs it");
            }
        }
}

void PlanChecks::homeTrade() {
    const SpaceMap& home = plan_.system(1);
    // A set of goods, so one good with several buyers still counts as one.
    std::set<std::string> loops;
    int markets = 0, shipyards = 0;
    for (int dock : homeCluster()) {
        const Place* maker = plan_.dock(dock);
        if (!maker) continue;
        // The tests yield true or false and add 1 or 0.
        markets += maker->hasMarket();
        shipyards += maker->services.count("shipyard") != 0;
        std::vector<int> hops = PlanReach::hopsFrom(home, maker->index);
        for (const std::string& good : plan_.starters) {
            if (!MarketPlanner::makes(*maker, good)) continue;
            for (int other : homeCluster()) {
                const Place* buyer = plan_.dock(other);
                if (!buyer || !MarketPlanner::needs(*buyer, good)) continue;
                // The cluster lists dock numbers but hops go by position, so this loop finds the
                // buyer's position. A maker's price of 0.60 asks for a buyer's price of at least
                // 1.08. The at() calls throw if a starter good has no price, so starters must be
                // among the planned goods.
                for (std::size_t i = 0; i < home.places.size(); ++i)
                    if (home.places[i].number() == other && hops[i] >= 1 && hops[i] <= 2 &&
                        buyer->prices.at(good) >= 1.8 * maker->prices.at(good))
                        loops.insert(good);
            }
        }
    }
    if (markets < 2 || shipyards < 1) problem("the home cluster needs two markets and a shipyard");
    if (loops.size() < 2) problem("the home cluster needs two starter goods that sell for 1.8 times their price a lane or two away");
}

void PlanChecks::factionLevels() {
    for (int s = 1; s <= 4; ++s) {
        const SpaceMap& map = plan_.system(s);
        // The list is indexed by faction, hence exactly eight entries.
        if (map.factionLevels.size() != 8) problem("system " + std::to_string(s) + " needs a level for each of factions 0 to 7");
        // Both ends of the range are allowed: system 3 accepts 10 and 18.
        for (int level : map.factionLevels)
            if (level < factionRange[s - 1][0] || level > factionRange[s - 1][1])
                problem("system " + std::to_string(s) + " has a faction level outside " + std::to_string(factionRange[s - 1][0]) + " to " +
                        std::to_string(factionRange[s - 1][1]));
    }
}

void PlanChecks::phenomena(const SpaceMap& map) {
    // The overview is the map numbered 0.
    std::string name = map.number == 0 ? "the overview" : "system " + std::to_string(map.number);
    for (const auto& [key, value] : map.phenomena) {
        char* end = nullptr;
        std::strtod(value.c_str(), &end);
        // strtod leaves end at the first character it could not use, so "0.5s" stops at the s.
        // Empty text would also end on the terminator and needs its own test.
        if (value.empty() || *end != '\0') problem(name + ": " + key + " is not a number");
    }
    if (map.phenomena.size() != 33) problem(name + " needs all 33 hazard settings");
    if (numberOf(map, "laneAsteroid.weight") != 0) problem(name + ": laneAsteroid.weight must be 0");
    for (const char* kind : kinds) {
        double damage = numberOf(map, std::string(kind) + ".damage"), rate = numberOf(map, std::string(kind) + ".damage_rate");
        if (damage > 0.1) problem(name + ": " + kind + " takes more than a tenth of a hull at once");
        // The rate matters only for a hazard that does damage: 0.05 at a rate of 1 is reported, 0
        // at the same rate is not.
        if (damage > 0 && rate < 2) problem(name + ": " + kind + " strikes more often than every 2 seconds");
    }
}

void PlanChecks::battleMarks() {
    // Gathered over all four systems, so no single system has to show every backdrop.
    std::set<int> used;
    for (int s = 1; s <= 4; ++s) {
        const SpaceMap& map = plan_.system(s);
        if (map.battles.empty()) problem("system " + std::to_string(s) + " needs battle marks");
        for (const BattleMark& b : map.battles) {
            if (b.backdrop < 1 || b.backdrop > 9) problem("system " + std::to_string(s) + " has a battle mark outside 1 to 9");
            used.insert(b.backdrop);
        }
    }
    if (used.size() != 9) problem("every battle backdrop 1 to 9 should be marked somewhere");
}

void PlanChecks::texts(const SpaceMap& map) {
    std::string name = "system " + std::to_string(map.number);
    if (map.name.empty() || map.background.empty()) problem(name + " needs a name and a background");
    if (map.number <= 4 && map.ads.empty()) problem(name + " needs news lines");
    for (const std::string& ad : map.ads)
        if (badText(ad)) problem(name + ": a news line holds '#', a line break or the extra-data separator");
    for (const Place& p : map.places) {
        std::string dock = dockText(p.number());
        if (p.name.empty() || p.description.empty()) problem(dock + " needs a name and a description");
        // The default faction of -1 is reported for planets and stations only; other kinds may
        // leave it unset.
        if (p.living() && (p.faction < 0 || p.faction > 8)) problem(dock + " needs a faction 0 to 8");
        if (p.ads.size() > 19) problem(dock + " has more than the 19 adverts a record holds");
        for (int v : p.indicators)
            if (v < 0 || v > 100) problem(dock + " has an indicator outside 0 to 100");
        // Gathers the place's texts so that one loop tests them all; a new text field has to be
        // added here to be tested.
        std::vector<std::string> all = {p.name, p.fullName, p.subtitle, p.description};
        all.insert(all.end(), p.ads.begin(), p.ads.end());
        all.insert(all.end(), p.info.begin(), p.info.end());
        for (const std::string& s : all)
            if (badText(s)) problem(dock + ": a text holds '#', a line break or the extra-data separator");
    }
}

void PlanChecks::overview() {
    const SpaceMap& o = plan_.overview;
    if (o.places.size() != 8) problem("the overview needs the eight system icons");
    // Overview icons count from 1, unlike the places of a system, which count from 0.
    for (std::size_t i = 0; i < o.places.size(); ++i)
        if (o.places[i].index != static_cast<int>(i) + 1) problem("the overview's system icons must be 1 to 8 in order");
    // Comparing whole sets catches both a missing lane and an extra one.
    std::set<std::pair<int, int>> want = {{1, 2}, {1, 4}, {2, 3}}, have;
    for (const Lane& l : o.lanes) {
        // Positions become system numbers here: a lane between positions 0 and 1 is recorded as
        // 1-2.
        int a = o.places[static_cast<std::size_t>(l.a)].index, b = o.places[static_cast<std::size_t>(l.b)].index;
        have.insert({std::min(a, b), std::max(a, b)});
        auto bound = LaneBinding::bind(o.places, (o.places[static_cast<std::size_t>(l.a)].x + o.places[static_cast<std::size_t>(l.b)].x) / 2,
                                       (o.places[static_cast<std::size_t>(l.a)].y + o.places[static_cast<std::size_t>(l.b)].y) / 2);
        // Compared as sets because the binding may name the two ends in either order; positions
        // are used on both sides.
        if (!bound || std::set<int>{bound->first, bound->second} != std::set<int>{l.a, l.b})
            problem("the overview lane " + std::to_string(a) + "-" + std::to_string(b) + " does not bind to its systems");
    }
    if (have != want) problem("the overview's lanes must be 1-2, 1-4 and 2-3");
}
