/*
 * Checks the collision geometry with small figures that can be worked out by hand, from rectangles
 * and lines up to polygon zones and circles. Plain questions return a bool, while segment and
 * circle tests fill in or return a record holding the hit, the positions along the lines and the
 * points involved. Contact is not treated alike everywhere: rectangles that share an edge overlap,
 * but circles that only touch do not, and the points tested on a square's sides count as outside.
 * The record tests also fix what a reset clears and what it keeps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "qor/game/CollisionZone.h"
#include "qor/game/ZoneShapes.h"
#include "qor/tools/CircleCollisionZoneTest.h"
#include "qor/tools/CollisionMath.h"

using qor::tools::CollisionMath;
using qor::tools::Point;
using CM = CollisionMath;
using qor::game::CollisionZone;
using zone_shapes::kSquare;
using zone_shapes::points;
using zone_shapes::zone;

namespace {
// Every ordered comparison with NaN is false, so the tests that use it show whether a routine
// looks for a reason to reject or for proof of a hit.
const double kNaN = std::nan("");
}

TEST(CollisionMath, RectanglesAndPointsCountSharedEdges) {
    // rectsOverlap takes x, y, width and height, while the rectsOverlap2 forms take two opposite
    // corners. Here the second rectangle starts at x = 10, just where the first ends.
    EXPECT_TRUE(CM::rectsOverlap(0, 0, 10, 10, 10, 0, 5, 5));
    EXPECT_FALSE(CM::rectsOverlap(0, 0, 10, 10, 10.001, 0, 5, 5));
    EXPECT_FALSE(CM::rectsOverlap(0, 0, 10, 10, 0, -6, 5, 5));
    EXPECT_TRUE(CM::rectsOverlap2(Point(0, 0), Point(10, 10), Point(10, 10), Point(20, 20)));
    EXPECT_FALSE(CM::rectsOverlap2(Point(0, 0), Point(10, 10), Point(0, 10.5), Point(20, 20)));
    EXPECT_FALSE(CM::rectsOverlap2Floats(0, 0, 10, 10, -5, 0, -1, 10));
    EXPECT_TRUE(CM::rectsOverlap2Floats(0, 0, 10, 10, kNaN, 0, 1, 10));  // NaN never excludes

    Point tl(0, 0), br(10, 5);
    EXPECT_TRUE(CM::pointInRect(Point(10, 5), tl, br));
    EXPECT_FALSE(CM::pointInRect(Point(10, 5.1), tl, br));
    EXPECT_TRUE(CM::pointValueInRect(kNaN, 2, tl, br));
    EXPECT_FALSE(CM::pointValueInRect(-1, 2, tl, br));
}

TEST(CollisionMath, LinesThroughTwoPoints) {
    // The line through (0, 0) and (10, 20) is y = 2x, so x = 5 gives 10 and y = 10 gives 5.
    EXPECT_EQ(CM::CalcY(5, 0, 0, 10, 20), 10);
    EXPECT_EQ(CM::CalcX(10, 0, 0, 10, 20), 5);
    // A vertical line has no single y for a given x, nor a horizontal one a single x for a given
    // y, and the answer is NaN. CalcX on a vertical line still works, since x is the same all
    // along it.
    EXPECT_TRUE(std::isnan(CM::CalcY(1, 3, 0, 3, 9)));
    EXPECT_TRUE(std::isnan(CM::CalcX(1, 0, 3, 9, 3)));
    EXPECT_EQ(CM::CalcX(7, 3, 0, 3, 9), 3);

    // The line y = x crosses the outline of this square, which runs from 2 to 8 both ways, only at
    // (2, 2) and (8, 8). A crossing at the very end of a side does not count.
    EXPECT_FALSE(CM::LineIntersectsSquare(0, 0, 1, 1, 2, 8, 8, 2));  // through two corners exactly
    EXPECT_TRUE(CM::LineIntersectsSquare(0, 5, 1, 5, 0, 10, 10, 0));  // horizontal: the vertical sides
    EXPECT_TRUE(CM::LineIntersectsSquare(5, 0, 5, 1, 0, 10, 10, 0));  // vertical: the horizontal sides
    EXPECT_FALSE(CM::LineIntersectsSquare(0, 20, 1, 20, 0, 10, 10, 0));
}

TEST(CollisionMath, DistancesAndCircles) {
    EXPECT_EQ(CM::floatPointDistanceSquared(1, 1, 4, 5), 25);
    EXPECT_FALSE(CM::sphereIntersectionTest(Point(0, 0), 5, Point(10, 0), 5));  // touching is not enough
    EXPECT_TRUE(CM::sphereIntersectionTest(Point(0, 0), 5, Point(10, 0), 5.0001));
    // Unlike in the rectangle checks, a NaN means no hit here, because the overlap has to be
    // proved by a comparison.
    EXPECT_FALSE(CM::sphereIntersectionTest(Point(0, 0), kNaN, Point(1, 0), 5));

    // The first argument is the normal, whose length does not matter, and the second a point on
    // the plane. From (0, 1) to (7, 4) is 3 along the normal, and turning the normal round flips
    // the sign.
    EXPECT_EQ(CM::pointPlaneDistance(Point(0, 2), Point(0, 1), Point(7, 4)), 3);
    EXPECT_EQ(CM::pointPlaneDistance(Point(0, -1), Point(0, 1), Point(7, 4)), -3);
    // The result is a fraction of the segment and is not clamped: x = 20 on a length of 10 gives
    // 2, past the end. A segment of no length gives 0 instead of dividing by zero.
    EXPECT_EQ(CM::pointLineSegmentIntercept(Point(0, 0), Point(10, 0), Point(20, 5)), 2);
    EXPECT_EQ(CM::pointLineSegmentIntercept(Point(3, 3), Point(3, 3), Point(20, 5)), 0);
    // The distance is to the endless line, with its nearest point at (20, 0), hence 5 squared.
    // Measured to the segment's end at (10, 0) it would be 125.
    EXPECT_EQ(CM::pointLineSegmentDistanceSq(Point(0, 0), Point(10, 0), Point(20, 5)), 25);
}

TEST(CollisionMath, SegmentsAgainstSegments) {
    struct Case { Point a, b, p, q; bool hit; double along1, along2; };
    // A hit needs both positions to lie from 0 to 1. In the last row the lines cross at (20, 0),
    // which is 2 along the first and 0.5 along the second, so it is a miss.
    const Case cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, true, 0.5, 0.5},
        {{0, 0}, {10, 0}, {10, 0}, {10, 5}, true, 1, 0},   // meeting at end points
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, 0, 0},   // parallel
        {{0, 0}, {10, 0}, {5, 0}, {15, 0}, false, 0, 0},   // collinear and overlapping
        {{0, 0}, {10, 0}, {20, -5}, {20, 5}, false, 2, 0.5},  // positions are kept on a miss
    };
    // One record serves all the cases, so the zeros expected for the parallel rows also show that
    // earlier results are cleared.
    auto test = qor::tools::LineIntersectionTest::create();
    for (const auto& c : cases) {
        test->setData(c.a.clone(), c.b.clone(), c.p.clone(), c.q.clone());
        // The routine hands back the very record it was given, not a copy.
        EXPECT_EQ(&CM::testLinesIntersect(*test), test.get());
        EXPECT_EQ(test->intersection, c.hit);
        EXPECT_EQ(test->line1Intersect, c.along1);
        EXPECT_EQ(test->line2Intersect, c.along2);
    }
    auto empty = qor::tools::LineIntersectionTest::create();
    CM::testLinesIntersect(*empty);  // no points: only reset, never a null read
    EXPECT_FALSE(empty->intersection);
    EXPECT_EQ(empty->line1Intersect, 0);
}

TEST(CollisionMath, SegmentsAgainstRectangles) {
    Point tl(0, 0), br(10, 10);
    // This segment crosses none of the four sides, so testing the sides alone would miss it.
    EXPECT_TRUE(CM::testLineRectsCollision(Point(2, 2), Point(3, 3), tl, br));     // wholly inside
    EXPECT_TRUE(CM::testLineRectsCollision(Point(-5, 5), Point(15, 5), tl, br));   // across
    EXPECT_FALSE(CM::testLineRectsCollision(Point(-5, 11), Point(15, 11), tl, br));  // beside
    EXPECT_TRUE(CM::testLineRectsCollision(Point(5, -5), Point(5, 0), tl, br));     // ends on the edge
}

TEST(CollisionMath, SegmentsAgainstCircles) {
    struct Case { Point p1, p2; bool intersects, tangent, inside; Point enter, exit; };
    // The circle has radius 5 around the origin. intersects stands for crossing the outline, so a
    // segment wholly inside sets only inside. Where nothing is crossed, enter and exit are the
    // segment's own two ends.
    const Case cases[] = {
        {{-10, 0}, {10, 0}, true, false, false, {-5, 0}, {5, 0}},
        {{0, 0}, {10, 0}, true, false, false, {0, 0}, {5, 0}},     // starts inside: enters at its start
        {{-1, 0}, {1, 0}, false, false, true, {-1, 0}, {1, 0}},    // wholly inside
        {{-10, 5}, {10, 5}, false, false, false, {-10, 5}, {10, 5}},  // only touches
        {{3, 3}, {3, 3}, false, false, false, {3, 3}, {3, 3}},     // zero length
        {{6, 0}, {10, 0}, false, false, false, {6, 0}, {10, 0}},   // wholly after the circle
    };
    for (const auto& c : cases) {
        auto r = CM::circleLineSegmentIntercept(Point(0, 0), 5, c.p1, c.p2);
        EXPECT_EQ(r->intersects, c.intersects) << c.p1.toString();
        EXPECT_EQ(r->tangent, c.tangent) << c.p1.toString();
        EXPECT_EQ(r->inside, c.inside) << c.p1.toString();
        EXPECT_TRUE(r->enter->equals(c.enter)) << r->enter->toString();
        EXPECT_TRUE(r->exit->equals(c.exit)) << r->exit->toString();
    }
}

TEST(CollisionRecords, ResetsKeepWhatTheyShould) {
    auto a = Point::create(0, 0), b = Point::create(10, 0), p = Point::create(5, -5), q = Point::create(5, 5);
    auto lines = qor::tools::LineIntersectionTest::create(a, b, p, q);
    CM::testLinesIntersect(*lines);
    ASSERT_TRUE(lines->intersection);
    // Only the results are cleared; the four points stay, so the record can be tested again.
    lines->resetResult();
    EXPECT_FALSE(lines->intersection);
    EXPECT_EQ(lines->line1Intersect, 0);
    EXPECT_EQ(lines->line1vert1, a);  // the caller's points, kept

    auto circle = qor::tools::CircleLineTest::create();
    // The pointer is taken before the reset to prove that reset() moves the existing point and
    // does not put a new one in its place.
    auto enter = circle->enter;
    enter->setValues(3, 4);
    circle->intersects = true;
    circle->reset();
    EXPECT_EQ(circle->enter, enter);  // the same point, moved back to the origin
    EXPECT_TRUE(enter->isZero());
    EXPECT_FALSE(circle->intersects);

    auto zone = qor::tools::CircleCollisionZoneTest::create(a, 3);
    zone->setResult(b, p, 0.5, true);
    // Here the result points are let go, not zeroed as in the circle record, because they belong
    // to a zone and changing them would bend its shape. The centre and radius are inputs and stay.
    zone->resetResult();
    EXPECT_EQ(zone->p1, nullptr);
    EXPECT_FALSE(zone->intersection);
    EXPECT_EQ(zone->center, a);
    EXPECT_EQ(zone->radius, 3);
    EXPECT_EQ(b->x, 10);  // the zone's vertices are untouched

    auto byName = core::Registry::make("qor.tools.LineIntersectionTest");
    ASSERT_TRUE(byName);
    EXPECT_EQ(core::getField(*byName, "intersection"), core::Dynamic(false));
    EXPECT_TRUE(core::getField(*byName, "line1vert1").isNull());
}

TEST(CollisionMath, PointsInsidePolygons) {
    const auto square = points(kSquare);
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {{5, 5, true}, {5, 8, true}, {15, 5, false}, {5, 0, false}, {5, 10, false}, {0, 5, false}, {10, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CM::pointInPointListSimple(Point(c.x, c.y), square, 8), c.inside) << c.x << "," << c.y;
    // A level line through (5, 5) passes exactly through the corners (10, 5) and (0, 5), where
    // counting crossings could easily count a corner twice or not at all.
    EXPECT_TRUE(CM::pointInPointListSimple(Point(5, 5), points({{5, 0}, {10, 5}, {5, 10}, {0, 5}}), 5))
        << "level with two vertices";
    // The last argument limits how far from the polygon's middle a point may be. With 0 even (5,
    // 5), which is inside, is rejected, so callers must pass a radius that covers the whole shape.
    EXPECT_FALSE(CM::pointInPointListSimple(Point(5, 5), square, 0));
    EXPECT_TRUE(CM::isOdd(3));
    EXPECT_FALSE(CM::isOdd(4));
    // A negative odd number answers false; in C++ -3 % 2 is -1, not 1.
    EXPECT_FALSE(CM::isOdd(-3));
    auto z = zone(kSquare);
    EXPECT_FALSE(CM::pointInCollisionZoneSimple(Point(50, 50), *z));
    // One matching zone is enough, wherever it stands in the list; an empty list never matches.
    EXPECT_TRUE(CM::pointInCollisionZonesSimple(Point(5, 5), {zone({{20, 20}, {30, 20}, {30, 30}}), z}));
    EXPECT_FALSE(CM::pointInCollisionZonesSimple(Point(5, 5), {}));
}

TEST(CollisionMath, ZonesAgainstZonesSegmentsAndCircles) {
    const auto big = zone({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const auto small = zone({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    // small lies wholly inside big, so no sides cross. With true only crossing sides count, while
    // false accepts containment as well.
    EXPECT_FALSE(CM::collisionZoneIntersectionSimple(*small, *big, true));
    EXPECT_TRUE(CM::collisionZoneIntersectionSimple(*small, *big, false));
    const auto right = zone({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    auto far = zone({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    // A square of side 2 has a circle of radius √2 around it, so a shift of 2√2 leaves the two
    // circles just touching.
    far->translate(Point(2 * std::sqrt(2.0), 0));
    EXPECT_FALSE(CM::collisionZoneIntersectionSimple(*right, *far, false)) << "circles only touch";
    // Bare point lists carry no radius, so the caller supplies one; 20 and 80 exceed the half
    // diagonals of about 14.1 and 70.7.
    EXPECT_TRUE(CM::pointListIntersectionSimple(small->points, 20, big->points, 80, false));

    // Only the sides are tested, so a segment lying inside the zone is no hit.
    const auto inside = CM::lineInCollisionZoneSimple(Point::create(45, 45), Point::create(55, 55), *big);
    EXPECT_FALSE(inside->intersection);
    const auto crossing = CM::lineInCollisionZoneSimple(Point::create(50, 50), Point::create(150, 50), *big);
    EXPECT_TRUE(crossing->intersection);
    // The record keeps the side that was hit: the right one, which starts at the second vertex,
    // (100, 0).
    EXPECT_EQ(crossing->line2vert1, big->points[1]);
    const auto empty = CM::lineInCollisionZoneSimple(Point::create(0, 0), Point::create(1, 1), *CollisionZone::create());
    EXPECT_FALSE(empty->intersection);
    EXPECT_EQ(empty->line2vert1, nullptr);
    EXPECT_TRUE(CM::lineInCollisionZonesSimple(Point::create(50, 50), Point::create(150, 50), {small, big}));

    const auto centre = Point::create(50, 50);
    // The single-zone test looks only at the sides, all 50 away from this centre. The test over
    // several zones also accepts a centre that lies inside one.
    EXPECT_FALSE(CM::circleCollisionZoneIntersect(centre, 5, *big)->intersection);
    EXPECT_TRUE(CM::circleCollisionZonesIntersect(centre, 5, {big})) << "the centre lies inside";
    // The corner (0, 0) is about 1.41 from the centre, well within the radius, so the hit is
    // reported at the start of the first side, with u = 0.
    const auto atVertex = CM::circleCollisionZoneIntersect(Point::create(1, 1), 5, *big);
    EXPECT_TRUE(atVertex->intersection);
    EXPECT_EQ(atVertex->u, 0);
    EXPECT_EQ(atVertex->p1, big->points[0]);
    // From (-3, -4) to the corner is exactly 5, equal to the radius.
    EXPECT_FALSE(CM::circleCollisionZoneIntersect(Point::create(-3, -4), 5, *big)->intersection)
        << "a vertex exactly on the circle does not count";
}
