#pragma once
// One record of "characters.dat": the names a captain made from it may bear and the factions
// whose ships such captains command. The portrait and level range are kept as written; the
// captain's face comes from the faction, and any record serves any ship level.

#include <string>
#include <vector>

#include "core/Object.h"

namespace base {

class GalaxyCharacter : public core::Object {
public:
    CORE_CLASS(GalaxyCharacter, "base.GalaxyCharacter", core::Object)

    std::vector<std::string> names;
    std::string portrait;
    std::vector<int> factions;
    int levelLow = 0;
    int levelHigh = 0;

    virtual bool factionValid(int faction) const;
};

}  // namespace base
