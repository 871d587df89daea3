#pragma once
// The reproducible generator: a multiplicative congruential step on a signed 32-bit state,
// so a seed gives the same sequence on every machine. The galaxy set-up seeds one per
// planet, so the arithmetic below must stay exactly as it is.

#include <cstdint>

#include "core/Object.h"

namespace qor::tools {

class SeededRandom : public core::Object {
public:
    CORE_CLASS(SeededRandom, "qor.tools.SeededRandom", core::Object)

    std::int32_t seed = 234395;

    void PM_PRNG() { seed = 1; }
    // 0 to 2147483647; advances the state. A state of 0 stays 0.
    int gen();
    int nextInt() { return gen(); }
    double nextDouble();  // 0 to 1, both ends possible
    // min - 0.4999 .. max + 0.4999, rounded half up: every whole value of min..max.
    int nextIntRange(double min, double max);
    double nextDoubleRange(double min, double max);
};

}  // namespace qor::tools
