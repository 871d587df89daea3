#pragma once
// How the galaxy map binds a placed lane to its two planets: among the places less than
// 400 units from the lane's position, the nearest pair that lies on opposite sides of it
// (more than 160 degrees apart seen from the lane). A lane is written at the midpoint of
// the pair it is meant for; it binds safely when no other pair comes near to winning, so
// the checks use a margin on each of the game's thresholds.

#include <optional>
#include <utility>
#include <vector>

#include "Place.h"

class LaneBinding {
public:
    struct Margin {
        double reach;   // units added to (competitors) or taken off (the pair) the 400 radius
        double angle;   // degrees taken off the 160-degree test for competitors
        double length;  // a competing pair must be at least this much longer
    };
    static constexpr Margin exact{0, 0, 0};
    static constexpr Margin safe{2, 1, 2};

    // The pair (indices into places) the game binds a lane at (x, y) to, or none.
    static std::optional<std::pair<int, int>> bind(const std::vector<Place>& places, double x, double y);
    // Whether a lane written at the midpoint of a and b binds to exactly that pair, with margin.
    static bool bindsTo(const std::vector<Place>& places, int a, int b, Margin margin);
    static double angleBetween(double x, double y, const Place& a, const Place& b);
};
