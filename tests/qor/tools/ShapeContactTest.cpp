/*
 * Checks ShapeContact, which places two polygons by position, scale and rotation and looks for an
 * axis that separates them. Sine and cosine come from a polynomial, so the expected values are
 * those of the approximation and not of the maths library. The placed points go into two static
 * pools that are reused from call to call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "qor/tools/ShapeContact.h"

using qor::tools::ShapeContact;

namespace {
const ShapeContact::Polygon kContactSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const ShapeContact::Polygon kTriangle{{0, 0}, {2, 0}, {0, 2}};

bool squaresTouch(double x2, double y2) { return ShapeContact::test(kContactSquare, 0, 0, 1, 1, 0, kContactSquare, x2, y2, 1, 1, 0); }
}  // namespace

TEST(ShapeContact, PolynomialSineAndCosine) {
    EXPECT_EQ(ShapeContact::fastSin(0), 0);
    EXPECT_NEAR(ShapeContact::fastSin(1.57079632), 0.999999989587, 1e-12);  // the cosine of 0
    // The true sine of 1 is about 0.8415, so putting std::sin in its place would fail here and
    // could change which shapes touch.
    EXPECT_NEAR(ShapeContact::fastSin(1), 0.842167721168, 1e-12);
    EXPECT_NEAR(ShapeContact::fastSin(2.57079632), 0.540483726352, 1e-12);  // the cosine of 1

    ShapeContact::Polygon placed;
    ShapeContact::project(placed, {{1, 0}}, 1, 1, 10);  // wrapped to 10 - 2 turns first
    ShapeContact::Polygon same;
    ShapeContact::project(same, {{1, 0}}, 1, 1, 10 - 6.28318531 * 2);
    EXPECT_EQ(placed[0].x, same[0].x);
    EXPECT_EQ(placed[0].y, same[0].y);
}

TEST(ShapeContact, SeparatingAxes) {
    EXPECT_TRUE(squaresTouch(0.5, 0.5));
    EXPECT_FALSE(squaresTouch(1.5, 0));
    EXPECT_FALSE(squaresTouch(1, 0));  // each placed square is a hair narrower than 1
    EXPECT_TRUE(squaresTouch(0.99, 0));
    // A triangle whose slanted edge passes the square's corner: only that edge's axis separates.
    EXPECT_FALSE(ShapeContact::test(kTriangle, 0, 0, 1, 1, 0, kContactSquare, 1.2, 1.2, 1, 1, 0));
    // The slanted edge lies on x + y = 2. The corner at (1.2, 1.2) adds up to 2.4 and is outside,
    // while (0.8, 0.8) adds up to 1.6 and is inside.
    EXPECT_TRUE(ShapeContact::test(kTriangle, 0, 0, 1, 1, 0, kContactSquare, 0.8, 0.8, 1, 1, 0));
    for (double x : {0.5, 1.5, 3.0}) {  // the order of the two polygons does not matter
        EXPECT_EQ(ShapeContact::test(kTriangle, 0, 0, 2, 1, 0.3, kContactSquare, x, 0.2, 1, 1, 1),
                  ShapeContact::test(kContactSquare, x, 0.2, 1, 1, 1, kTriangle, 0, 0, 2, 1, 0.3))
            << x;
    }
}

TEST(ShapeContact, PoolsAndOddPolygons) {
    ShapeContact::test(kContactSquare, 0, 0, 1, 1, 0, kTriangle, 0, 0, 1, 1, 0);
    // The pools keep their full size after polygons of four and three points, so their size does
    // not tell how many points are in use.
    EXPECT_EQ(ShapeContact::ProjectedA.size(), ShapeContact::kPoolSize);
    EXPECT_EQ(ShapeContact::ProjectedB.size(), ShapeContact::kPoolSize);

    EXPECT_FALSE(ShapeContact::test({}, 0, 0, 1, 1, 0, kContactSquare, 0, 0, 1, 1, 0));
    ShapeContact::Polygon circleish;
    // Forty steps of 0.157 make almost a full turn, giving a near circle of radius 1.
    for (int i = 0; i < 40; ++i) circleish.push_back(ShapeContact::Vertex{std::cos(i * 0.157), std::sin(i * 0.157)});
    EXPECT_TRUE(ShapeContact::test(circleish, 0, 0, 1, 1, 0, kContactSquare, 0.5, 0, 1, 1, 0));  // more than 30 points
    EXPECT_FALSE(ShapeContact::test(circleish, 0, 0, 1, 1, 0, kContactSquare, 3, 0, 1, 1, 0));
    // At 1e300 taking away one turn leaves the double unchanged, so a loop that subtracts turns
    // would not end.
    EXPECT_TRUE(ShapeContact::test(kContactSquare, 0, 0, 1, 1, 1e300, kContactSquare, 0, 0, 1, 1, -1e300));  // no endless wrap
}
