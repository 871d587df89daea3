#pragma once
// How far into the galaxy a captain gets with a given Navigation level: from the start dock
// (3) over lanes and paired jump gates, a place is reachable once the captain can travel
// to every place on some route to it. For each place, the lowest level that reaches it.

#include <map>
#include <vector>

#include "GalaxyPlan.h"

class PlanReach {
public:
    static constexpr int unreachable = 1 << 30;

    explicit PlanReach(const GalaxyPlan& plan);
    int levelFor(int dock) const;  // unreachable when no level reaches it
    // Lane hops from a place of a system to each of its places, by position in the map's
    // place list (-1 where unconnected).
    static std::vector<int> hopsFrom(const SpaceMap& map, int fromIndex);
    // The paired gate of a gate (its target system's gate back), or null.
    static const Place* partner(const GalaxyPlan& plan, const Place& gate);

private:
    std::map<int, int> level_;
};
