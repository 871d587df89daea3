#pragma once
// One location placed on a solar-system map, and the dock record the game reads for it:
// a planet, a station, a jump gate, a point in dead space, a dead world or a beacon. Its
// number is the dock number: (system - 1) * 1000 + its index in placement order.

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Place {
    int system = 0;
    int index = -1;
    std::string kind;      // planet, station, gate, deadspace, deadworld, beacon
    std::string picture;   // "planet0003.png", "jumpgate0000.png", ...
    double x = 0, y = 0, scale = 1;
    bool flipX = false;
    std::string where;     // the plan line it comes from, for messages
    bool fromField = false;  // drawn by a field rather than placed by hand

    std::string name, fullName, subtitle, description;
    int faction = -1;      // -1: the record names no faction
    int navpoints = 0;     // as written; the game takes 0.625 of it
    std::array<int, 5> indicators{50, 50, 50, 50, 50};  // wealth, lawfulness, population, stability, defence
    std::string economy;   // a section [economy NAME] of the plan
    std::vector<std::string> makes, needs;  // the economy's goods, or the place's own
    std::set<std::string> services;  // market, shipyard, bar, mechanic, equipment
    bool primary = false, fringe = false;
    int target = -1;       // a gate's solar system
    std::vector<std::string> ads;
    std::array<std::string, 4> info;  // state, population, capital, quote
    double podX = 400, podY = 300;

    // Filled by the market planner: a multiplier per short name and the for-sale lists.
    std::map<std::string, double> prices;
    std::vector<std::string> forSale, notForSale;

    int number() const { return (system - 1) * 1000 + index; }
    int lawfulness() const { return indicators[1]; }
    // Dead space as the game sees it: the dead-space pictures and the dead worlds.
    bool deadSpace() const { return kind == "deadspace" || kind == "deadworld"; }
    bool living() const { return kind == "planet" || kind == "station"; }
    bool hasMarket() const { return services.count("market") != 0; }
};
