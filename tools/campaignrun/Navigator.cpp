#include "Navigator.h"

#include <algorithm>
#include <cmath>

#include "definitions/quest/QuestStage.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PathfindGalaxy.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "panels/GalaxyMapPanel.h"
#include "qor/Config.h"
#include "qor/game/EntityBounds.h"
#include "qor/tools/Point.h"
#include "scenes/GalaxyScene.h"

namespace campaign {

namespace {

constexpr int RECLICK_TICKS = 200;  // a route clicked is given this long to start
constexpr int MAX_DRAGS = 8;       // overview drags before the captain gives the overview up
constexpr int OVERVIEW_REST = 600;  // ticks the overview is left alone after it failed
constexpr const char* PLANET_KEY = "planeticon";

}  // namespace

std::shared_ptr<scenes::GalaxyScene> Navigator::systemMap() {
    auto map = std::dynamic_pointer_cast<scenes::GalaxyScene>(Screen::scene());
    return map && map->solarSystem ? map : nullptr;
}

std::shared_ptr<galaxy::PlanetIcon> Navigator::place(const scenes::GalaxyScene& map, int dock) {
    for (const auto& p : map.allPlanets)
        if (p && !p->_removed && p->definition && p->number == dock) return p;
    return nullptr;
}

int Navigator::parkedAt() {
    const auto map = systemMap();
    if (!map || !map->playerIcon) return -1;
    const auto& ship = *map->playerIcon;
    if (ship.target || (ship.flyQueue && !ship.flyQueue->empty()) || !ship.onPlanet) return -1;
    return ship.onPlanet->number;
}

bool Navigator::reachable(int dock, std::string* why) {
    const auto map = systemMap();
    if (!map) return false;
    int target = dock;
    if (systemOf(dock) != map->worldNumber)
        target = definitions::quest::QuestStage::gateTowards(map->worldNumber, systemOf(dock));
    const auto icon = place(*map, target);
    if (!icon) {
        if (why) *why = "no place " + std::to_string(target) + " on the map of system " + std::to_string(map->worldNumber);
        return false;
    }
    if (!icon->canTravel()) {
        if (why)
            *why = icon->name + " needs Navigation " +
                   std::to_string(icon->definition ? icon->definition->minimumSkill : 0);
        return false;
    }
    return true;
}

Navigator::State Navigator::goTo(int dock) {
    why_.clear();
    const auto map = systemMap();
    if (!map || !map->playerIcon) {
        why_ = "not on a system's map";
        return State::Blocked;
    }
    int target = dock;
    if (systemOf(dock) != map->worldNumber)
        target = definitions::quest::QuestStage::gateTowards(map->worldNumber, systemOf(dock));
    if (!reachable(dock, &why_)) return State::Blocked;
    const auto icon = place(*map, target);
    const auto& ship = *map->playerIcon;
    if (ship.onPlanet == icon && !ship.target && (!ship.flyQueue || ship.flyQueue->empty())) {
        if (target != dock) {
            land();  // the gate: the jump
            return State::Clicked;
        }
        return State::Arrived;
    }
    const bool bound = (ship.flyQueue && !ship.flyQueue->empty() && ship.flyQueue->back() == icon) ||
                       ((!ship.flyQueue || ship.flyQueue->empty()) && ship.target == icon);
    if (bound) return State::Moving;
    // On the way to a hop of the route: it is clicked again from there.
    const auto hop = lastClicked_.lock();
    if (hop && deck_.tick - lastClickTick_ < RECLICK_TICKS && (ship.target || (ship.flyQueue && !ship.flyQueue->empty())))
        return State::Moving;
    // Still under way to the hop clicked last (a slow hull, an escape pod): no new click.
    if (hop && (ship.target == hop ||
                (ship.flyQueue && std::find(ship.flyQueue->begin(), ship.flyQueue->end(), hop) != ship.flyQueue->end())))
        return State::Moving;
    const auto hops = route(*map, icon);
    if (Hud::open<panels::GalaxyMapPanel>()) {
        if (deck_.tick >= overviewRestUntil_) return viaMapTab(hops);
        deck_.hands.pause(deck_.tick, 20);  // the overview given up is closing
        return State::Clicked;
    }
    if (Hud::openPanel()) {
        hud_.close();
        return State::Clicked;
    }
    // The farthest place of the route that is on screen: a click there flies the route to it.
    for (auto it = hops.rbegin(); it != hops.rend(); ++it)
        if (const auto t = Screen::aimClear(*it)) {
            deck_.click(*t, 10);
            lastClicked_ = *it;
            lastClickTick_ = deck_.tick;
            return State::Clicked;
        }
    // Nothing of the route on screen: the Map tab's overview shows it, unless it just failed
    // to, when the captain flies to a place on screen to look again from there.
    if (deck_.tick < overviewRestUntil_) return wander(*map);
    if (hud_.openTab("Map")) return State::Clicked;
    why_ = "no place of the route to " + icon->name + " is on screen";
    return State::Blocked;
}

// The places a flight to the icon passes, the icon last: the map's own route finder over the
// places the captain may fly to.
std::vector<std::shared_ptr<galaxy::PlanetIcon>> Navigator::route(const scenes::GalaxyScene& map,
                                                                  const std::shared_ptr<galaxy::PlanetIcon>& icon) {
    std::vector<std::shared_ptr<galaxy::PlanetIcon>> hops;
    const auto start = map.playerIcon ? map.playerIcon->onPlanet : nullptr;
    if (map.pathfinding && start)
        if (const auto found = map.pathfinding->pathfind(start, icon, false, true)) hops.assign(found->begin(), found->end());
    if (hops.empty() || hops.back() != icon) hops.push_back(icon);
    return hops;
}

// The farthest place of the route that the overview shows (it leaves dead space out).
Navigator::State Navigator::viaMapTab(const std::vector<std::shared_ptr<galaxy::PlanetIcon>>& hops) {
    const auto panel = Hud::open<panels::GalaxyMapPanel>();
    if (!panel) {
        why_ = "the Map tab does not open";
        return State::Blocked;
    }
    const auto markOf = [&](const std::shared_ptr<galaxy::PlanetIcon>& hop) -> std::shared_ptr<qor::game::Entity> {
        for (const auto& mark : panel->planetIcons)
            if (mark && mark->vars->get(PLANET_KEY).as<galaxy::PlanetIcon>() == hop) return mark;
        return nullptr;
    };
    // The farthest place of the route inside the overview's window (the ship stands in its
    // middle, so the next place mostly is); only when none is, the overview is dragged.
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop)
        if (const auto mark = markOf(*hop))
            if (const auto t = Screen::aim(mark)) {
                deck_.click(*t, 20);
                drags_ = 0;
                lastClicked_ = *hop;
                lastClickTick_ = deck_.tick;
                return State::Clicked;
            }
    // Drags that bring no place of the route into the window give up: the captain closes the
    // overview and does something else, which moves the ship and the overview with it.
    if (drags_ < MAX_DRAGS)
        for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop)
            if (const auto mark = markOf(*hop); mark && dragToward(mark->position->x, mark->position->y)) {
                ++drags_;
                return State::Clicked;
            }
    drags_ = 0;
    overviewRestUntil_ = deck_.tick + OVERVIEW_REST;
    why_ = hops.back()->name + " is not on the Map tab";
    hud_.close();
    return State::Blocked;
}

// A flight to the nearest place on screen that the ship may fly to, other than where it is.
Navigator::State Navigator::wander(const scenes::GalaxyScene& map) {
    const auto& ship = *map.playerIcon;
    std::shared_ptr<galaxy::PlanetIcon> best;
    double nearest = 1e18;
    for (const auto& p : map.allPlanets) {
        if (!p || p == ship.onPlanet || !p->canTravel() || !Screen::aimClear(p)) continue;
        const double d = std::hypot(p->position->x - ship.position->x, p->position->y - ship.position->y);
        if (d < nearest) {
            nearest = d;
            best = p;
        }
    }
    const auto t = best ? Screen::aimClear(best) : std::nullopt;
    if (!t) {
        why_ = "no place on screen to fly to";
        return State::Blocked;
    }
    deck_.click(*t, 10);
    lastClicked_ = best;
    lastClickTick_ = deck_.tick;
    return State::Clicked;
}

// Drags the overview so that the point comes towards the middle of its window.
bool Navigator::dragToward(double x, double y) {
    const auto panel = Hud::open<panels::GalaxyMapPanel>();
    if (!panel || !panel->mapViewPort) return false;
    const auto& box = *panel->mapViewPort;
    const double cx = (box.topLeft->x + box.bottomRight->x) / 2, cy = (box.topLeft->y + box.bottomRight->y) / 2;
    const double half = std::min(box.bottomRight->x - box.topLeft->x, box.bottomRight->y - box.topLeft->y) / 2 - 10;
    double dx = cx - x, dy = cy - y;
    const double length = std::hypot(dx, dy);
    if (length > half) {
        dx *= half / length;
        dy *= half / length;
    }
    const int t = deck_.tick;
    deck_.hands.move(t, Screen::pixelsX(cx - dx / 2), Screen::pixelsY(cy - dy / 2));
    deck_.hands.press(t + 1, Screen::pixelsX(cx - dx / 2), Screen::pixelsY(cy - dy / 2));
    for (int i = 1; i <= 6; ++i)
        deck_.hands.move(t + 1 + i, Screen::pixelsX(cx - dx / 2 + dx * i / 6), Screen::pixelsY(cy - dy / 2 + dy * i / 6));
    deck_.hands.release(t + 8, Screen::pixelsX(cx + dx / 2), Screen::pixelsY(cy + dy / 2));
    deck_.hands.pause(t, 60);
    deck_.log("drag the overview");
    return true;
}

bool Navigator::land() {
    const auto map = systemMap();
    if (!map || !map->playerIcon || !map->playerIcon->onPlanet) return false;
    if (Hud::openPanel()) return hud_.close();
    const auto t = Screen::aim(map->playerIcon->onPlanet);
    if (!t) return false;
    deck_.click(*t, 60);
    return true;
}

}  // namespace campaign
