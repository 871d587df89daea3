#pragma once
// The whole plan of the game's geography: the overview, the eight solar systems, the
// goods and the kinds of economy their markets follow.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Economy.h"
#include "SpaceMap.h"

struct GalaxyPlan {
    SpaceMap overview;
    std::array<SpaceMap, 8> systems;
    std::vector<std::string> goods;        // the commodities' short names, in file order
    std::vector<std::string> contraband;   // the illegal ones
    std::vector<std::string> starters;     // cheap goods a new captain can buy
    std::map<std::string, Economy> economies;

    SpaceMap& system(int number) { return systems[static_cast<std::size_t>(number - 1)]; }
    const SpaceMap& system(int number) const { return systems[static_cast<std::size_t>(number - 1)]; }
    const Place* dock(int number) const {
        int s = number / 1000 + 1;
        return s >= 1 && s <= 8 ? system(s).byNumber(number) : nullptr;
    }
};
