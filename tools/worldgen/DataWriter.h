#pragma once
// Writes the plan as the game's record files:
//   galaxy.dat  record 0 the overview, records 1 to 8 the solar systems: background, the
//               placed objects (places in dock order, then lanes at their midpoints, then
//               battle marks) and the packed extra data (name, tint, news, faction levels,
//               hazard settings)
//   trade.dat   record n for dock n: its packed extra data and, for a market, the price
//               multipliers and for-sale lists; "[n]" for every number no map places

#include <string>

#include "GalaxyPlan.h"

class DataWriter {
public:
    static std::string galaxy(const GalaxyPlan& plan);
    static std::string trade(const GalaxyPlan& plan);

private:
    static std::string mapRecord(const GalaxyPlan& plan, const SpaceMap& map, const std::string& title);
    static std::string dockRecord(const GalaxyPlan& plan, const Place& place);
    static std::string number(double v);
};
