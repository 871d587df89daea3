/*
 * Checks the number helpers for clamping, stepping toward a target, turning the shorter way and
 * easing between two values. The calls with Lock in their names hold the result within the end
 * values, while their plain counterparts run past them. Results that are not exact in binary are
 * compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qor/tools/Interpolation.h"
#include "qor/tools/Point.h"

using I = qor::tools::Interpolation;

TEST(Interpolation, ClampingAndSign) {
    // With the bounds swapped, 5 is below 10 and gives 10 at once; 20 passes that test and is then
    // held to 0. NaN fails both comparisons and comes through unchanged.
    EXPECT_EQ(I::lockValue(5, 10, 0), 10);  // the lower bound is tested first
    EXPECT_EQ(I::lockValue(20, 10, 0), 0);
    EXPECT_EQ(I::lockValue(0.5, 0, 1), 0.5);
    EXPECT_TRUE(std::isnan(I::lockValue(std::nan(""), 0, 1)));
    EXPECT_EQ(I::lockValueInt(-3, 0, 9), 0);
    EXPECT_EQ(I::lockValueInt(12, 0, 9), 9);
    EXPECT_EQ(I::sgn(-0.1), -1);
    EXPECT_EQ(I::sgn(0), 0);
    EXPECT_EQ(I::sgn(2), 1);
    EXPECT_EQ(I::abs(-2.5), 2.5);
}

TEST(Interpolation, SteppingTowardATarget) {
    struct Case { double value, target, step, expected; };
    // A step ends on the target, not past it: 9 plus 3 stops at 10. A negative step moves away
    // from it.
    const Case cases[] = {{0, 10, 3, 3}, {9, 10, 3, 10}, {10, 10, 3, 10}, {7, 10, 3, 10}, {10, 0, 3, 7},
                          {5, 5, 0, 5}, {0, 10, -3, -3}};
    for (const auto& c : cases) EXPECT_EQ(I::tendTowards(c.value, c.target, c.step), c.expected);

    auto p = I::tendTowardsVector(0, 0, 3, 4, 5);
    EXPECT_EQ(p->x, 3);
    EXPECT_EQ(p->y, 4);
    p = I::tendTowardsVector(0, 0, 3, 4, 1);
    EXPECT_NEAR(p->x, 0.6, 1e-12);
    EXPECT_NEAR(p->y, 0.8, 1e-12);
    // The distance is 0 here, so a direction found by dividing by it would be NaN.
    p = I::tendTowardsVector(2, 2, 2, 2, 0);
    EXPECT_EQ(p->x, 2);
}

TEST(Interpolation, AnglesTakeTheShortTurnWithin181Degrees) {
    EXPECT_EQ(I::distanceToAngle(350, 10), 20);
    EXPECT_EQ(I::directionToAngle(350, 10), 1);
    EXPECT_EQ(I::directionToAngle(10, 350), -1);
    EXPECT_EQ(I::directionToAngle(10, 10), 0);
    EXPECT_EQ(I::tendTowardsAngle(350, 10, 5), 355);
    EXPECT_EQ(I::tendTowardsAngle(358, 10, 5), 363);  // not brought back into 0..360
    EXPECT_EQ(I::distanceToAngle(0, 181), 181);
    // Beyond 181 the target moves by a full turn: 181.5 becomes -178.5, which is 178.5 away.
    EXPECT_EQ(I::distanceToAngle(0, 181.5), 178.5);
    EXPECT_EQ(I::distanceToAngle(0, 3600 + 10), 10);
    EXPECT_EQ(I::flipAngleLeft(10), -350);
    EXPECT_EQ(I::flipAngleRight(10), 370);
    // Angles no turn can reach end without looping for ever.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(I::wrapTarget(0, inf), inf);
    // Taking off 360 at a time would need billions of steps here, and at 1e300 it would not change
    // the double at all.
    EXPECT_LE(I::distanceToAngle(0, 1e12 + 7), 181);
    EXPECT_TRUE(std::isfinite(I::distanceToAngle(1e300, -1e300)));
}

TEST(Interpolation, EasingCurves) {
    EXPECT_EQ(I::linearInterpolateLock(0, 10, 1.5), 10);
    EXPECT_EQ(I::linearInterpolate(0, 10, 1.5), 15);
    EXPECT_EQ(I::squareInterpolate(0, 8, 0.5), 2);
    EXPECT_EQ(I::sqrtInterpolate(0, 8, 0.25), 4);
    struct Case { double t, fraction; };
    // Two parabolas meet at one half: 2 · 0.25² = 0.125, and 1 - 2 · 0.25² = 0.875.
    for (auto c : {Case{0, 0}, {0.25, 0.125}, {0.5, 0.5}, {0.75, 0.875}, {1, 1}})
        EXPECT_DOUBLE_EQ(I::squareSquareInterpolate(0, 1, c.t), c.fraction) << c.t;
    // The curve starts slightly below 0 and overshoots to 1.0113 at half time before it ends on 1.
    for (auto c : {Case{0, -0.002039}, {0.1, 0.5083}, {0.2, 0.6954}, {0.5, 1.0113}, {0.9, 1.0021}, {1, 1}})
        EXPECT_NEAR(I::dampenInterpolate(0, 1, c.t), c.fraction, 5e-5) << c.t;
    EXPECT_EQ(I::dampenInterpolateLock(0, 1, 2), 1);
    EXPECT_TRUE(std::isnan(I::dampenInterpolate(0, 1, -0.5)));
}

TEST(Interpolation, InverseInterpolationAndColours) {
    EXPECT_EQ(I::fromTo(15, 10, 20), 0.5);
    EXPECT_EQ(I::fromToLock(25, 10, 20), 1);
    // The fraction is cut to a whole number and not clamped: 0.9 gives 0 and 2.5 gives 2.
    EXPECT_EQ(I::fromToInt(19, 10, 20), 0);
    EXPECT_EQ(I::fromToInt(35, 10, 20), 2);

    EXPECT_EQ(I::fromColourToColour(0x00FFFFFF, 0x00000000, 0.5), 0x007F7F80u);
    EXPECT_EQ(I::fromColourToColour(0xFF000000, 0x00000000, 0.5) >> 24, 0x7Fu);
    for (std::uint32_t c : {0xFF123456u, 0x00000000u, 0x80FF00FFu}) {
        EXPECT_EQ(I::fromColourToColour(c, 0x7FABCDEF, 0), c);
        EXPECT_EQ(I::fromColourToColour(c, 0x7FABCDEF, 1), 0x7FABCDEFu);
    }
}
