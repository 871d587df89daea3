#pragma once
// The weight of a candidate's level for a wanted level, for weighted picks of ship hulls
// and fitted items: far below gets a token 1, above gets 0, in between 75001 to 100000
// with the top at half the wanted level.

#include "core/Object.h"

namespace qor::tools {

class Misc : public core::Object {
public:
    CORE_CLASS(Misc, "qor.tools.Misc", core::Object)

    static int mapLevelToProbability(int wantedLevel, int candidateLevel);
};

}  // namespace qor::tools
