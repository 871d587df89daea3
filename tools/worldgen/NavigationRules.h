#pragma once
// The Navigation level the game asks of a dock, worked out as the game's world build does:
// 0.625 of the record's navpoints (at least 1), then the rules of the dead-space, dead-world
// and beacon pictures, whose level grows with the distance from the system's reference
// dock. The plan's reach checks and the navpoints written for those docks rest on it.

#include "GalaxyPlan.h"

class NavigationRules {
public:
    // The level the game derives from navpoints alone.
    static int fromNavpoints(int navpoints);
    // Whether the game recomputes the level of a place from its distance (its picture).
    static bool distanceBased(const Place& place);
    // The level the game will ask of this place once the world is built.
    static int required(const GalaxyPlan& plan, const Place& place);
    // The reference dock and base level of a system's distance rule.
    static int referenceDock(int system);
    static int baseLevel(int system);
};
