/*
 * Searches the lanes of the plan in two ways. The constructor walks the galaxy from dock 3,
 * crossing paired gates, and stores the lowest Navigation level for each dock it reaches, which
 * levelFor then looks up. The hop count is separate: it needs no stored levels and stays within
 * one map.
 */
#include "PlanReach.h"

#include <algorithm>
#include <queue>
#include <vector>

#include "NavigationRules.h"

namespace {

// Lanes refer to list positions, so an index must be translated before it is compared with a lane
// end.
int positionOf(const SpaceMap& map, int index) {
    for (int i = 0; i < static_cast<int>(map.places.size()); ++i)
        if (map.places[i].index == index) return i;
    return -1;
}

}  // namespace

const Place* PlanReach::partner(const GalaxyPlan& plan, const Place& gate) {
    if (gate.kind != "gate" || gate.target < 1 || gate.target > 8) return nullptr;
    for (const Place& p : plan.system(gate.target).places)
        if (p.kind == "gate" && p.target == gate.system) return &p;
    return nullptr;
}

// A shortest-path search in which a route costs its highest requirement, not the sum.
PlanReach::PlanReach(const GalaxyPlan& plan) {
    using Item = std::pair<int, int>;  // level, dock
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    open.push({0, 3});
    while (!open.empty()) {
        auto [level, dock] = open.top();
        open.pop();
        // The queue gives the lowest level first, so a dock's first visit is final and later
        // entries are dropped.
        if (level_.count(dock)) continue;
        level_[dock] = level;
        const Place* here = plan.dock(dock);
        if (!here) continue;
        const SpaceMap& map = plan.system(here->system);
        int at = positionOf(map, here->index);
        for (const Lane& lane : map.lanes) {
            int other = lane.a == at ? lane.b : lane.b == at ? lane.a : -1;
            if (other < 0) continue;
            const Place& next = map.places[static_cast<std::size_t>(other)];
            // Arriving with level 3, a place that needs 2 stays at 3 and one that needs 5 raises
            // it to 5.
            open.push({std::max(level, NavigationRules::required(plan, next)), next.number()});
        }
        // A jump keeps the level; the far gate's own requirement is not applied.
        if (const Place* far = partner(plan, *here)) open.push({level, far->number()});
    }
}

int PlanReach::levelFor(int dock) const {
    auto it = level_.find(dock);
    return it == level_.end() ? unreachable : it->second;
}

// Breadth-first, so the first depth given to a place is its smallest.
std::vector<int> PlanReach::hopsFrom(const SpaceMap& map, int fromIndex) {
    std::vector<int> depth(map.places.size(), -1);
    int from = positionOf(map, fromIndex);
    if (from < 0) return depth;
    std::vector<std::vector<int>> next(map.places.size());
    for (const Lane& lane : map.lanes) {
        next[static_cast<std::size_t>(lane.a)].push_back(lane.b);
        next[static_cast<std::size_t>(lane.b)].push_back(lane.a);
    }
    std::queue<int> queue;
    depth[static_cast<std::size_t>(from)] = 0;
    queue.push(from);
    while (!queue.empty()) {
        int at = queue.front();
        queue.pop();
        for (int other : next[static_cast<std::size_t>(at)]) {
            if (depth[static_cast<std::size_t>(other)] >= 0) continue;
            depth[static_cast<std::size_t>(other)] = depth[static_cast<std::size_t>(at)] + 1;
            queue.push(other);
        }
    }
    return depth;
}
