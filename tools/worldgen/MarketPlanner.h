#pragma once
// Sets the market of every dock with a market: a price multiplier per good (0.55 to 0.75
// for what its economy makes, 1.35 to 1.75 for what it needs, 0.85 to 1.15 otherwise,
// drawn from the dock's number so they stay put), the goods it sells (what it makes and
// about half of the rest, never what it needs) and, on lawful worlds (lawfulness 60 and
// more), the contraband it refuses.

#include "GalaxyPlan.h"

class MarketPlanner {
public:
    static constexpr int lawful = 60;

    static void plan(GalaxyPlan& plan);
    // What a dock's market makes and needs: its economy's goods, or its own.
    static bool makes(const Place& place, const std::string& good);
    static bool needs(const Place& place, const std::string& good);

private:
    static void planDock(const GalaxyPlan& plan, Place& place);
};
