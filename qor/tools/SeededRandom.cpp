#include "qor/tools/SeededRandom.h"

#include <cmath>

#include "core/Number.h"

namespace qor::tools {

// The sums and products below are plain double operations, one rounding each: the build
// uses ISO C++ (-std=c++20), where GCC does not fuse them into multiply-adds.

int SeededRandom::gen() {
    // The product wraps to 32 bits and is read as two's complement; no reduction modulo
    // 2^31 - 1 takes place.
    seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) * 16807u);
    while (seed < 0) seed += 2147483647;
    return seed;
}

double SeededRandom::nextDouble() { return gen() / 2147483647.0; }

int SeededRandom::nextIntRange(double min, double max) {
    double lo = min - 0.4999, hi = max + 0.4999;
    double d = nextDouble();
    double span = hi - lo;
    double scaled = d * span;
    double v = lo + scaled;
    return core::toInt32(std::floor(v + 0.5));
}

double SeededRandom::nextDoubleRange(double min, double max) {
    double d = nextDouble();
    double span = max - min;
    double scaled = d * span;
    return min + scaled;
}

CORE_REGISTER(SeededRandom) {
    b.field("seed", &SeededRandom::seed);
}

}  // namespace qor::tools
