/*
 * Checks the weight of a candidate level against a wanted one: 1 below half of it, 0 above it, and
 * between them 100000 · (1 - (candidate/wanted - 0.5)²), so 6 for 10 gives 99000. Equal levels
 * give 75001.
 */
#include <gtest/gtest.h>

#include "qor/tools/Misc.h"

using qor::tools::Misc;

TEST(Misc, LevelWeights) {
    struct Case { int wanted, candidate, weight; };
    const Case cases[] = {
        {10, 0, 1}, {10, 4, 1}, {10, 5, 100000}, {10, 6, 99000}, {10, 7, 96000}, {10, 8, 91000},
        {10, 9, 84000}, {10, 10, 75001}, {10, 11, 0}, {10, 50, 0},
        {1, 1, 75001}, {2, 1, 100000}, {3, 1, 1}, {3, 2, 97222}, {7, 4, 99489}, {10, -5, 1},
        // Wanted level 0: a candidate of 0 weighs like any equal level.
        {0, 0, 75001}, {0, -1, 1}, {0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Misc::mapLevelToProbability(c.wanted, c.candidate), c.weight) << c.wanted << "/" << c.candidate;
}
