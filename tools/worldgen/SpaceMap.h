#pragma once
// One record of the galaxy file: the overview (number 0, its places the eight solar-system
// icons) or a solar system (1 to 8) with its places, lanes, battle marks and settings.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BattleMark.h"
#include "Lane.h"
#include "Place.h"

struct SpaceMap {
    int number = 0;
    std::string name, background, where;
    std::optional<std::vector<int>> tint;
    bool flipX = false, flipY = false;
    std::vector<std::string> ads;
    std::vector<int> factionLevels;                // empty, or one per faction 0..7
    std::map<std::string, std::string> phenomena;  // property name -> number text
    std::vector<BattleMark> battles;
    std::vector<Place> places;                     // by index
    std::vector<Lane> lanes;                       // built from the places and the two lists below
    std::vector<std::pair<int, int>> extraLanes;  // lanes the plan asks for, by dock (or system) number
    std::vector<std::pair<int, int>> cutLanes;    // lanes the plan forbids
    int count = 0;                                 // places the plan asks for
    double scale = 1;                              // the plan's positions are multiplied by it

    const Place* byNumber(int number) const {
        for (const Place& p : places)
            if (p.number() == number) return &p;
        return nullptr;
    }
};
