#pragma once
// Fills a stretch of a solar system with the small places most of a map is made of: points
// in dead space, dead worlds and beacons ([field S:NAME] in the plan). The points are drawn
// at random (seeded) inside an ellipse, each at least `spacing` from every place already on
// the map, then numbered nearest the ellipse's centre first.

#include <vector>

#include "PlanSection.h"
#include "SpaceMap.h"

class FieldFiller {
public:
    // Draws the field's places (index still -1) into the map's place list and returns
    // their positions in that list, nearest the centre first.
    static std::vector<std::size_t> fill(SpaceMap& map, const PlanSection& field);
    // Gives the field's places their numbers and names, in the order fill returned.
    static void number(SpaceMap& map, const std::vector<std::size_t>& made, const std::vector<int>& indices,
                       const PlanSection& field);
    // The numbers a field asks for by "numbers=12-23, 30" (empty when it asks by "count").
    static std::vector<int> explicitNumbers(const PlanSection& field);
    static int count(const PlanSection& field);
};
