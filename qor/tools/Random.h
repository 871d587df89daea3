#pragma once
// Chance for the whole game, on the one plain generator (core::PlainRandom: 0 to 1
// inclusive in 32768 steps). Each operation makes exactly one draw, except getId.

#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::tools {

class Random : public core::Object {
public:
    CORE_CLASS(Random, "qor.tools.Random", core::Object)

    // An integer from a to b. The draw is squeezed into 0.001..0.999 first, so the ends of
    // the range come out slightly less often, and for 1000 values or more the lowest and
    // highest never do; callers' odds were tuned on exactly this.
    static int randInt(int a, int b);
    static int randInt2(int n) { return randInt(0, n - 1); }
    static bool randomBool();
    static double randomRanged();  // -1 to 1
    // Uniform over centre - spread/2 .. centre + spread/2; a spread of 0 means centre/2.
    static double sdRandom(double centre = 1.0, double spread = 0.0);
    // An index picked with odds proportional to its weight; 0 when nothing is picked.
    static int pickStackedProbabilities(const std::vector<double>& weights);
    // "1", "2", ... for the whole run.
    static std::string getId();

    static int curId;
    static void reset() { curId = 0; }  // for tests
};

}  // namespace qor::tools
