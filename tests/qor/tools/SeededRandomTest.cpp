/*
 * Fixes the exact number sequences of SeededRandom, since a given seed must lead to the same
 * results each time. Every call moves the public seed on, so the tests set it again before each
 * case that needs a known state.
 */
#include <gtest/gtest.h>

#include <set>

#include "qor/tools/SeededRandom.h"

using qor::tools::SeededRandom;

TEST(SeededRandom, SequencesAreExactlyReproduced) {
    SeededRandom fresh;
    EXPECT_EQ(fresh.gen(), 1791993116);  // 234395 * 16807 wraps negative and takes one correction
    EXPECT_EQ(fresh.gen(), 1717621060);
    EXPECT_EQ(fresh.gen(), 1581959004);

    SeededRandom one;
    one.PM_PRNG();
    // The product wraps at 32 bits: 282475249 * 16807 leaves 1622647863, where a true remainder by
    // 2147483647 would be 1622650073.
    for (int expected : {16807, 282475249, 1622647863, 947787488}) EXPECT_EQ(one.nextInt(), expected);
}

TEST(SeededRandom, DockLocationsOfThePlanets) {
    struct Case { int seed; int value; };
    for (auto c : {Case{34233, 15}, Case{68466, 18}}) {
        SeededRandom r;
        r.seed = c.seed;
        EXPECT_EQ(r.nextIntRange(12, 23), c.value) << c.seed;
    }
    std::set<int> seen;
    for (int planet = 1; planet < 400; ++planet) {
        SeededRandom r;
        r.seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(planet) * 34233u);
        seen.insert(r.nextIntRange(12, 23));
    }
    // The range 12 to 23 holds twelve whole numbers, so twelve different values with these two
    // ends mean each one occurs.
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_EQ(*seen.begin(), 12);
    EXPECT_EQ(*seen.rbegin(), 23);
}

TEST(SeededRandom, EndsOfTheRangeAndTheZeroState) {
    SeededRandom r;
    r.seed = 0;
    EXPECT_EQ(r.nextDouble(), 0.0);
    EXPECT_EQ(r.gen(), 0);  // 0 stays 0 for ever
    // The product wraps to -2147483647, and the correction adds 2147483647, which lands on 0.
    r.seed = -868985321;
    EXPECT_EQ(r.gen(), 0);
    EXPECT_EQ(r.gen(), 0);
    r.seed = 868985321;  // its next state is 2147483647
    EXPECT_EQ(r.nextDouble(), 1.0);
    r.seed = 868985321;
    EXPECT_EQ(r.nextIntRange(12, 23), 23);  // d = 1 still stays inside the range
    r.seed = 0;
    EXPECT_EQ(r.nextIntRange(12, 23), 12);
    r.seed = 99;
    int reversed = r.nextIntRange(23, 12);
    EXPECT_GE(reversed, 12);
    EXPECT_LE(reversed, 23);
    r.seed = 868985321;
    EXPECT_EQ(r.nextDoubleRange(2, 4), 4.0);
}
