/*
 * Checks the formulas of Random by scripting the draws that PlainRandom hands out, so every
 * expected value can be worked out by hand. A script is set before the calls that use it and is
 * consumed in order, one draw per call. Only the test of small ranges uses a seeded generator.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/PlainRandom.h"
#include "qor/Engine.h"
#include "qor/tools/Random.h"

using qor::tools::Random;

namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { qor::Engine::reset(); }
    static void draw(std::vector<double> r) { core::PlainRandom::script(std::move(r)); }
};

}  // namespace

TEST_F(RandomTest, RandIntFollowsTheSqueezedDrawFormula) {
    struct Case { int a, b; double r; int expected; };
    // For 0..1 the change between 0.5005 and 0.5006 fits a draw scaled by 0.999: 2 * 0.5005 *
    // 0.999 is just under 1. For 5..2 the count b - a + 1 is -2, so 0.6 gives about -1.2, cut
    // towards zero to -1, and the result is 4. The full int range has 2^32 values, a count that is
    // 0 in 32 bits, which leaves a.
    const Case cases[] = {
        {5, 5, 0, 5}, {5, 5, 1, 5},
        {0, 1, 0.5, 0}, {0, 1, 0.5005, 0}, {0, 1, 0.5006, 1}, {0, 1, 1, 1},
        {0, 999, 0, 1}, {0, 999, 0.99, 989}, {0, 999, 1, 999},  // 0 never comes out
        {0, 1999, 0, 2}, {0, 1999, 1, 1998},                   // nor do the top and bottom here
        {-3, 3, 0, -3}, {-3, 3, 1, 3},
        {5, 4, 0.7, 5}, {5, 3, 1, 5}, {5, 2, 0.4, 5}, {5, 2, 0.6, 4},  // reversed ranges stay at or below a
        {0, -1, 0.9, 0},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0.5, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        draw({c.r});
        EXPECT_EQ(Random::randInt(c.a, c.b), c.expected) << c.a << ".." << c.b << " r=" << c.r;
    }
    draw({0.9});
    // The argument is not among the results: the same draw would give 1 from randInt(0, 1).
    EXPECT_EQ(Random::randInt2(1), 0);
}

TEST_F(RandomTest, EveryValueOfASmallRangeComesOut) {
    core::PlainRandom::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::randInt(1, 6));
    // Comparing the whole set also proves that nothing outside 1 to 6 came out.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(RandomTest, CoinsRangesAndSpreads) {
    draw({0.5, 0.4999, 0, 1, 0, 1, 0, 1, 0.25, 0.3});
    EXPECT_FALSE(Random::randomBool());
    EXPECT_TRUE(Random::randomBool());
    EXPECT_EQ(Random::randomRanged(), -1);
    EXPECT_EQ(Random::randomRanged(), 1);
    // The spread is the full width around the centre, by default half the value: 10 gives 7.5 to
    // 12.5, and a spread of 4 gives 8 to 12.
    EXPECT_EQ(Random::sdRandom(10), 7.5);
    EXPECT_EQ(Random::sdRandom(10), 12.5);
    EXPECT_EQ(Random::sdRandom(10, 4), 8);
    EXPECT_EQ(Random::sdRandom(10, 4), 12);
    EXPECT_EQ(Random::sdRandom(), 0.875);
    EXPECT_EQ(Random::sdRandom(0), 0);  // one draw each: the script ran out exactly here
}

TEST_F(RandomTest, WeightedPicks) {
    struct Case { std::vector<double> weights; double r; int expected; };
    // The draw times the total is reduced by each weight until it falls below 0. For {3, 1} and
    // 0.8 that is 3.2, then 0.2, then -0.8, so index 1.
    const Case cases[] = {
        {{0, 0, 5}, 0.3, 2}, {{0, 0, 5}, 1, 0},  // r = 1 leaves 0, never below it
        {{1, 1}, 0.49, 0}, {{1, 1}, 0.5, 1}, {{1, 1}, 0.99, 1}, {{1, 1}, 1, 0},
        {{0, 0}, 0.5, 0}, {{}, 0.5, 0}, {{3, 1}, 0.8, 1},
    };
    for (const auto& c : cases) {
        draw({c.r});
        EXPECT_EQ(Random::pickStackedProbabilities(c.weights), c.expected) << "r=" << c.r;
    }
}

TEST_F(RandomTest, IdentifiersCountFromOne) {
    // The counter is shared by the whole class, so it is set back before counting.
    Random::reset();
    EXPECT_EQ(Random::getId(), "1");
    EXPECT_EQ(Random::getId(), "2");
    EXPECT_EQ(Random::getId(), "3");
    auto r = core::Registry::make("qor.tools.Random");
    EXPECT_EQ(core::getField(*r, "curId"), core::Dynamic(3));
}
