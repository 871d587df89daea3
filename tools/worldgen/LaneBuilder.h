#pragma once
// Joins the places of a map with trade lanes. On a solar system every pair of places that
// are each other's nearest neighbours in the relative-neighbourhood sense (no third place
// nearer to both) and under 760 units apart gets a lane, unless the plan cuts it or the
// game would bind a lane at its midpoint to another pair; the plan's own lanes are added
// and must bind. The overview has only the plan's lanes, between system icons.

#include "SpaceMap.h"

class LaneBuilder {
public:
    static constexpr double longestLane = 760;

    static void build(SpaceMap& map);
    static void buildOverview(SpaceMap& overview);
    // A danger lane leads from a living place (planet or station) into dead space.
    static bool dangerous(const Place& a, const Place& b);

private:
    static bool neighbours(const SpaceMap& map, int a, int b);
    static int indexOf(const SpaceMap& map, int number, const std::string& where);
};
