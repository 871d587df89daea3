#pragma once
// A hazard of the system map for the map benchmarks: it drifts and slows ships as the
// game's do, and none ends while measured.

#include <memory>

#include "definitions/world/PhenomenonDefinition.h"

namespace bench {

// `weight`: the odds of the map spawning one of its kind by itself (0: never).
inline std::shared_ptr<definitions::world::PhenomenonDefinition> hazard(const char* type, double weight = 0) {
    auto kind = std::make_shared<definitions::world::PhenomenonDefinition>();
    kind->type = type;
    kind->weight = weight;
    kind->max_age = 1000000;
    kind->move_speed = 0.2;
    kind->speed_penalty = 0.4;
    return kind;
}

}  // namespace bench
