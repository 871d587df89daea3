/*
 * Fills a map's lane list from its places and the plan's wishes. On a system map it tries every
 * pair, keeps the neighbours that bind reliably, then adds the plan's extra lanes. The overview
 * takes only the listed lanes. Lanes store positions in the place list, while the plan names docks
 * or systems by number, so places must be complete and numbered before either build runs.
 */
#include "LaneBuilder.h"

#include <algorithm>
#include <cmath>

#include "LaneBinding.h"
#include "ToolError.h"

namespace {

double distance(const Place& a, const Place& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool listed(const std::vector<std::pair<int, int>>& pairs, int a, int b) {
    for (const auto& [x, y] : pairs)
        if ((x == a && y == b) || (x == b && y == a)) return true;
    return false;
}

}  // namespace

bool LaneBuilder::dangerous(const Place& a, const Place& b) {
    return (a.living() && b.deadSpace()) || (b.living() && a.deadSpace());
}

bool LaneBuilder::neighbours(const SpaceMap& map, int a, int b) {
    const Place &pa = map.places[a], &pb = map.places[b];
    double d = distance(pa, pb);
    // A pair exactly at the limit is still allowed.
    if (d > longestLane) return false;
    for (int c = 0; c < static_cast<int>(map.places.size()); ++c) {
        if (c == a || c == b) continue;
        // For a pair 500 apart, a third place 300 and 450 away blocks the lane, while one 300 and
        // 520 away does not.
        if (std::max(distance(pa, map.places[c]), distance(pb, map.places[c])) < d) return false;
    }
    return true;
}

int LaneBuilder::indexOf(const SpaceMap& map, int number, const std::string& where) {
    for (int i = 0; i < static_cast<int>(map.places.size()); ++i)
        if (map.places[i].number() == number) return i;
    throw ToolError(where + ": the lane names dock " + std::to_string(number) + ", which is not on this map");
}

void LaneBuilder::build(SpaceMap& map) {
    // Starting empty lets a repeated build replace the lanes instead of doubling them.
    map.lanes.clear();
    const int n = static_cast<int>(map.places.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            // Cuts are given as dock numbers, not list positions, and apply only here: an extra
            // lane can still join a cut pair.
            if (listed(map.cutLanes, map.places[a].number(), map.places[b].number())) continue;
            if (!neighbours(map, a, b) || !LaneBinding::bindsTo(map.places, a, b, LaneBinding::safe)) continue;
            map.lanes.push_back({a, b, dangerous(map.places[a], map.places[b])});
        }
    // Extra lanes skip the neighbour and 760-unit tests but must still bind, and one that doesn't
    // stops the build with an error rather than being dropped.
    for (const auto& [na, nb] : map.extraLanes) {
        int a = indexOf(map, na, map.where), b = indexOf(map, nb, map.where);
        // The plan may name the ends in either order, so both are compared before a lane counts as
        // present.
        bool present = std::any_of(map.lanes.begin(), map.lanes.end(), [&](const Lane& l) {
            return (l.a == a && l.b == b) || (l.a == b && l.b == a);
        });
        if (present) continue;
        if (!LaneBinding::bindsTo(map.places, a, b, LaneBinding::safe))
            throw ToolError(map.where + ": a lane between docks " + std::to_string(na) + " and " + std::to_string(nb) +
                            " would not bind to them on the map (too long, or another pair lies nearer across it)");
        map.lanes.push_back({a, b, dangerous(map.places[a], map.places[b])});
    }
}

void LaneBuilder::buildOverview(SpaceMap& overview) {
    overview.lanes.clear();
    for (const auto& [sa, sb] : overview.extraLanes) {
        int a = -1, b = -1;
        // Overview lanes name systems, matched against each icon's index rather than its dock
        // number.
        for (int i = 0; i < static_cast<int>(overview.places.size()); ++i) {
            if (overview.places[i].index == sa) a = i;
            if (overview.places[i].index == sb) b = i;
        }
        if (a < 0 || b < 0) throw ToolError(overview.where + ": a lane names a system without an icon");
        if (!LaneBinding::bindsTo(overview.places, a, b, LaneBinding::safe))
            throw ToolError(overview.where + ": the lane " + std::to_string(sa) + "-" + std::to_string(sb) + " would not bind");
        // Overview lanes are never danger lanes, whatever they join.
        overview.lanes.push_back({a, b, false});
    }
}
