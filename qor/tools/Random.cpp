/*
 * Shapes the plain generator's draws into ranged integers, coin flips, spreads and weighted picks,
 * and hands out ids from a separate counter.
 */
#include "qor/tools/Random.h"

#include <cmath>
#include <cstdint>

#include "core/Number.h"
#include "core/PlainRandom.h"
#include "core/StaticReset.h"

namespace qor::tools {

int Random::curId = 0;
CORE_RESET(Random::reset);

namespace {
// 32-bit wrap-around without undefined behaviour.
int wrap32(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }
}  // namespace

int Random::randInt(int a, int b) {
    // The factor keeps n * e below n, so b is not passed. For 1 to 6, n is 6: a draw of 1 gives
    // trunc(5.994) = 5 and so 6, a draw of 0 gives 1.
    double e = core::PlainRandom::next() * 0.999;
    if (e < 0.001) e = 0.001;
    int n = wrap32(static_cast<std::int64_t>(b) - a + 1);
    return wrap32(a + static_cast<std::int64_t>(std::trunc(n * e)));
}

bool Random::randomBool() { return core::PlainRandom::next() < 0.5; }

double Random::randomRanged() { return core::PlainRandom::next() * 2 - 1; }

double Random::sdRandom(double centre, double spread) {
    if (spread == 0) spread = centre / 2;
    return (core::PlainRandom::next() - 0.5) * spread + centre;
}

int Random::pickStackedProbabilities(const std::vector<double>& weights) {
    double total = 0;
    for (double w : weights) total += w;
    double x = core::PlainRandom::next() * total;
    for (std::size_t j = 0; j < weights.size(); ++j) {
        // Weights 1 and 3 with a draw of 0.5 start x at 2, then leave 1 and -2, which picks index
        // 1.
        x -= weights[j];
        if (x < 0) return static_cast<int>(j);
    }
    return 0;
}

std::string Random::getId() {
    curId = wrap32(static_cast<std::int64_t>(curId) + 1);
    return core::intToText(curId);
}

CORE_REGISTER(Random) {
    b.staticField("curId", &Random::curId);
}

}  // namespace qor::tools
