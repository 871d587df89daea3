/*
 * Works out whether points, lines, circles, rectangles and closed polygons meet. Most polygon
 * tests rest on segmentsIntersect, and polygon lists are closed by joining the last vertex to the
 * first. Tests on zones compare bounding circles or distances first where they can, then edges,
 * and then look for one shape lying inside the other, which edges alone cannot show. Tests that
 * must tell where a hit lies return a result object; the others give a plain yes or no.
 */
#include "qor/tools/CollisionMath.h"

#include <cmath>
#include <limits>

#include "qor/game/CollisionZone.h"

namespace qor::tools {

// Rectangles that only touch count as overlapping: one from x 0 with width 10 meets one starting
// at x 10, as 10 < 10 is false. Widths and heights must not be negative.
bool CollisionMath::rectsOverlap(double x1, double y1, double width1, double height1, double x2, double y2,
                                 double width2, double height2) {
    if (x1 + width1 < x2) return false;
    if (x2 + width2 < x1) return false;
    if (y1 + height1 < y2) return false;
    if (y2 + height2 < y1) return false;
    return true;
}

bool CollisionMath::rectsOverlap2(const Point& topLeft1, const Point& bottomRight1, const Point& topLeft2,
                                  const Point& bottomRight2) {
    return rectsOverlap2Floats(topLeft1.x, topLeft1.y, bottomRight1.x, bottomRight1.y, topLeft2.x, topLeft2.y,
                               bottomRight2.x, bottomRight2.y);
}

// Two rectangles are apart exactly when one lies wholly beyond the other on some axis. Touching
// edges count as overlap, and left and top must be the smaller values.
bool CollisionMath::rectsOverlap2Floats(double left1, double top1, double right1, double bottom1, double left2,
                                        double top2, double right2, double bottom2) {
    if (left2 > right1) return false;
    if (left1 > right2) return false;
    if (top2 > bottom1) return false;
    if (top1 > bottom2) return false;
    return true;
}

bool CollisionMath::pointInRect(const Point& point, const Point& topLeft, const Point& bottomRight) {
    return pointValueInRect(point.x, point.y, topLeft, bottomRight);
}

// Points on the border count as inside. The y axis runs downwards, so topLeft must hold the
// smaller x and y.
bool CollisionMath::pointValueInRect(double x, double y, const Point& topLeft, const Point& bottomRight) {
    if (topLeft.x > x) return false;
    if (bottomRight.x < x) return false;
    if (topLeft.y > y) return false;
    if (bottomRight.y < y) return false;
    return true;
}

// Takes the infinite line through the two points, so x may lie beyond them. A vertical line has no
// single y and gives NaN, which fails every comparison in LineIntersectsSquare and so counts as no
// crossing.
double CollisionMath::CalcY(double x, double x1, double y1, double x2, double y2) {
    if (x1 == x2) return std::numeric_limits<double>::quiet_NaN();
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

double CollisionMath::CalcX(double y, double x1, double y1, double x2, double y2) {
    if (y1 == y2) return std::numeric_limits<double>::quiet_NaN();
    return x1 + (y - y1) * (x2 - x1) / (y2 - y1);
}

// Tests the infinite line, not only the part between the two points. A side counts when the line
// meets it strictly between its corners: in a square from 0 to 10, the line y = 5 meets the left
// and right sides. Note the argument order, with maxY before maxX and minY last.
bool CollisionMath::LineIntersectsSquare(double x1, double y1, double x2, double y2, double minX, double maxY,
                                         double maxX, double minY) {
    int count = 0;
    for (double side : {minY, maxY}) {
        double x = CalcX(side, x1, y1, x2, y2);
        if (x < maxX && x > minX) ++count;
    }
    for (double side : {minX, maxX}) {
        double y = CalcY(side, x1, y1, x2, y2);
        if (y < maxY && y > minY) ++count;
    }
    return count > 0;
}

double CollisionMath::floatPointDistanceSquared(double x1, double y1, double x2, double y2) {
    double dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy;
}

// Comparing squares avoids a root. Circles that only touch are a miss: radii 3 and 4 with centres
// 7 apart give 49 < 49.
bool CollisionMath::sphereIntersectionTest(const Point& center1, double radius1, const Point& center2,
                                           double radius2) {
    double reach = radius1 + radius2;
    return Point::distanceSquared(center1, center2) < reach * reach;
}

// Solves a + along1 * (b - a) = p + along2 * (q - p). For (0,0)-(10,0) and (5,-5)-(5,5), det is
// 100 and both positions are 0.5. After a false result the positions may lie outside 0 to 1, or
// are both 0 when det is 0, so use them only after a hit.
bool CollisionMath::segmentsIntersect(double ax, double ay, double bx, double by, double px, double py, double qx,
                                      double qy, double& along1, double& along2) {
    along1 = along2 = 0;
    double dx2 = qx - px, dy2 = qy - py, dx1 = bx - ax, dy1 = by - ay;
    double det = dy2 * dx1 - dx2 * dy1;
    if (det == 0) return false;  // parallel, collinear or of zero length
    double inv = 1 / det;
    double oy = ay - py, ox = ax - px;
    along1 = (dx2 * oy - dy2 * ox) * inv;
    along2 = (dx1 * oy - dy1 * ox) * inv;
    // Both ends are included, so segments that meet at an end point intersect.
    return along1 >= 0 && along1 <= 1 && along2 >= 0 && along2 <= 1;
}

LineIntersectionTest& CollisionMath::testLinesIntersect(LineIntersectionTest& test) {
    // Clearing first means a test with a missing vertex comes back as a miss, not with its earlier
    // result.
    test.resetResult();
    if (!test.line1vert1 || !test.line1vert2 || !test.line2vert1 || !test.line2vert2) return test;
    const Point &a = *test.line1vert1, &b = *test.line1vert2, &p = *test.line2vert1, &q = *test.line2vert2;
    double along1 = 0, along2 = 0;
    bool hit = segmentsIntersect(a.x, a.y, b.x, b.y, p.x, p.y, q.x, q.y, along1, along2);
    test.setResult(hit, along1, along2);
    return test;
}

// The distance is signed: positive on the side the normal points to. The normal need not have
// length 1, since its length is divided out: normal (0,2), plane point (0,0) and point (3,4) give
// 8 / 2 = 4. A zero normal gives NaN.
double CollisionMath::pointPlaneDistance(const Point& normal, const Point& planePoint, const Point& point) {
    double dx = point.x - planePoint.x, dy = point.y - planePoint.y;
    return (normal.x * dx + normal.y * dy) / std::sqrt(normal.x * normal.x + normal.y * normal.y);
}

bool CollisionMath::testLineRectsCollision(const Point& lineStart, const Point& lineEnd, const Point& topLeft,
                                           const Point& bottomRight) {
    // The end points are tested first because a segment wholly inside the rectangle crosses none
    // of its sides.
    if (pointInRect(lineStart, topLeft, bottomRight)) return true;
    if (pointInRect(lineEnd, topLeft, bottomRight)) return true;
    const double left = topLeft.x, top = topLeft.y, right = bottomRight.x, bottom = bottomRight.y;
    // Top, right, bottom, left, each from one corner to the next.
    const double sides[4][4] = {
        {left, top, right, top}, {right, top, right, bottom}, {right, bottom, left, bottom}, {left, bottom, left, top}};
    double along1 = 0, along2 = 0;
    for (const auto& s : sides) {
        if (segmentsIntersect(lineStart.x, lineStart.y, lineEnd.x, lineEnd.y, s[0], s[1], s[2], s[3], along1, along2))
            return true;
    }
    return false;
}

// Gives the foot of the perpendicular from the point as a fraction of the segment: for
// (0,0)-(10,0) and (4,3) it is 40 / 100 = 0.4. It is not limited to 0 to 1, so callers check the
// range themselves. A segment of zero length gives 0.
double CollisionMath::pointLineSegmentIntercept(const Point& segmentStart, const Point& segmentEnd,
                                                const Point& point) {
    double dot = (point.x - segmentStart.x) * (segmentEnd.x - segmentStart.x) +
                 (point.y - segmentStart.y) * (segmentEnd.y - segmentStart.y);
    double lengthSquared = Point::distanceSquared(segmentEnd, segmentStart);
    return lengthSquared != 0 ? dot / lengthSquared : 0;
}

double CollisionMath::pointLineSegmentDistanceSq(const Point& segmentStart, const Point& segmentEnd,
                                                 const Point& point) {
    // As t is not limited, the distance is to the whole line through the segment: for (0,0)-(10,0)
    // and (14,3), t is 1.4 and the result 9.
    double t = pointLineSegmentIntercept(segmentStart, segmentEnd, point);
    double qx = segmentStart.x + (segmentEnd.x - segmentStart.x) * t;
    double qy = segmentStart.y + (segmentEnd.y - segmentStart.y) * t;
    return (qx - point.x) * (qx - point.x) + (qy - point.y) * (qy - point.y);
}

// Puts the segment's points p1 + u * (p2 - p1) into the circle's equation and solves the quadratic
// for u. For a circle of radius 5 at (0,0) and the segment (-10,0)-(10,0), a is 400, b is -400 and
// k is 75, so u2 is 0.25 and u1 0.75: it enters at (-5,0) and leaves at (5,0).
std::shared_ptr<CircleLineTest> CollisionMath::circleLineSegmentIntercept(const Point& c, double r, const Point& p1,
                                                                          const Point& p2) {
    auto result = CircleLineTest::create();
    result->enter->set(p1);
    result->exit->set(p2);
    double ex = p2.x - p1.x, ey = p2.y - p1.y;
    double a = ex * ex + ey * ey;
    double b = 2 * (ex * (p1.x - c.x) + ey * (p1.y - c.y));
    double k = c.x * c.x + c.y * c.y + p1.x * p1.x + p1.y * p1.y - 2 * (c.x * p1.x + c.y * p1.y) - r * r;
    // A zero-length segment has a and b both 0, so it stops at the next check, before the
    // divisions by a.
    double disc = b * b - 4 * a * k;
    // A line that only touches the circle (disc 0) counts as a miss, as does NaN.
    if (!(disc > 0)) return result;
    double e = std::sqrt(disc);
    double u1 = (-b + e) / (2 * a);  // where the line leaves the circle
    double u2 = (-b - e) / (2 * a);  // where it enters
    bool u1Off = u1 < 0 || u1 > 1, u2Off = u2 < 0 || u2 > 1;
    if (u1Off && u2Off) {
        // With both crossings off the segment, it is inside only if they lie beyond opposite ends;
        // both beyond the same end means it stops short of the circle.
        result->inside = !((u1 < 0 && u2 < 0) || (u1 > 1 && u2 > 1));
        return result;
    }
    // When just one crossing is on the segment, the other point keeps the segment's own end set
    // above.
    if (u2 >= 0 && u2 <= 1) result->enter->setValues(p1.x + ex * u2, p1.y + ey * u2);
    if (u1 >= 0 && u1 <= 1) result->exit->setValues(p1.x + ex * u1, p1.y + ey * u1);
    result->intersects = true;
    result->tangent = result->exit->x == result->enter->x && result->exit->y == result->enter->y;
    return result;
}

// Counts the edges crossed by a level line through the point, to its left and to its right; inside
// means both counts are odd. For (5,5) in the square from 0 to 10, one edge is crossed at x 0 and
// one at x 10. The line reaches 2 * radius each way, so radius must be large enough for it to pass
// the whole polygon.
bool CollisionMath::pointInPointListSimple(const Point& p, const Points& points, double radius) {
    int leftCount = 0, rightCount = 0;
    const double ax = p.x - 2 * radius, bx = p.x + 2 * radius;
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point& s = *points[k];
        const Point& t = *points[(k + 1) % n];
        if (p.y < s.y && p.y < t.y) continue;
        if (p.y > s.y && p.y > t.y) continue;
        // The edge ending at the point's height does not count; the one starting there can.
        if (t.y == p.y) continue;
        double along1 = 0, along2 = 0;
        if (!segmentsIntersect(ax, p.y, bx, p.y, s.x, s.y, t.x, t.y, along1, along2)) continue;
        // An edge running exactly through the point counts on neither side.
        const double ix = s.x + (t.x - s.x) * along2;
        if (p.x > ix) ++leftCount;
        else if (p.x < ix) ++rightCount;
    }
    if (leftCount == 0 || rightCount == 0) return false;
    return isOdd(leftCount) && isOdd(rightCount);
}

bool CollisionMath::pointInCollisionZoneSimple(const Point& p, const game::CollisionZone& zone) {
    // Besides being quick, this bounds the distance to the vertices: when the zone's circle holds
    // them all, none is further than 2 * radius from the point, which is how far the level line
    // reaches.
    if (zone.radius * zone.radius < Point::distanceSquared(p, *zone.center)) return false;
    return pointInPointListSimple(p, zone.points, zone.radius);
}

bool CollisionMath::pointInCollisionZonesSimple(const Point& p, const Zones& zones) {
    for (const auto& zone : zones)
        if (pointInCollisionZoneSimple(p, *zone)) return true;
    return false;
}

// Stops at the first crossed edge in list order, which need not be the one nearest p1. A segment
// wholly inside the zone crosses no edge and is a miss.
std::shared_ptr<LineIntersectionTest> CollisionMath::lineInCollisionZoneSimple(const std::shared_ptr<Point>& p1,
                                                                                   const std::shared_ptr<Point>& p2,
                                                                                   const game::CollisionZone& zone) {
    auto test = LineIntersectionTest::create(p1, p2, nullptr, nullptr);
    const std::size_t n = zone.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        test->setData(p1, p2, zone.points[i], zone.points[(i + 1) % n]);
        testLinesIntersect(*test);
        if (test->intersection) break;
    }
    return test;
}

bool CollisionMath::lineInCollisionZonesSimple(const std::shared_ptr<Point>& p1, const std::shared_ptr<Point>& p2,
                                                   const Zones& zones) {
    for (const auto& zone : zones)
        if (lineInCollisionZoneSimple(p1, p2, *zone)->intersection) return true;
    return false;
}

namespace {

// Whether some edge of one polygon crosses some edge of the other.
bool edgesCross(const CollisionMath::Points& a, const CollisionMath::Points& b) {
    const std::size_t na = a.size(), nb = b.size();
    double along1 = 0, along2 = 0;
    // Every pair of edges may be tried, so the cost grows with na * nb. Parallel edges never
    // count, even when they lie on each other.
    for (std::size_t i = 0; i < na; ++i) {
        const Point &p = *a[i], &q = *a[(i + 1) % na];
        for (std::size_t j = 0; j < nb; ++j) {
            const Point &r = *b[j], &s = *b[(j + 1) % nb];
            if (CollisionMath::segmentsIntersect(p.x, p.y, q.x, q.y, r.x, r.y, s.x, s.y, along1, along2)) return true;
        }
    }
    return false;
}

}  // namespace

bool CollisionMath::collisionZoneIntersectionSimple(const game::CollisionZone& zone1,
                                                        const game::CollisionZone& zone2, bool edgesOnly) {
    if (!sphereIntersectionTest(*zone1.center, zone1.radius, *zone2.center, zone2.radius)) return false;
    if (edgesCross(zone1.points, zone2.points)) return true;
    if (edgesOnly) return false;
    // With no edges crossing, one zone can still lie inside the other. Either may be the inner
    // one, so vertices are tested both ways.
    for (const auto& v : zone1.points)
        if (pointInCollisionZoneSimple(*v, zone2)) return true;
    for (const auto& v : zone2.points)
        if (pointInCollisionZoneSimple(*v, zone1)) return true;
    return false;
}

// There are no centres here, so no circle test comes first; each radius only sets how far the
// inside test reaches across its own list.
bool CollisionMath::pointListIntersectionSimple(const Points& points1, double radius1, const Points& points2,
                                                    double radius2, bool edgesOnly) {
    if (edgesCross(points1, points2)) return true;
    if (edgesOnly) return false;
    for (const auto& v : points1)
        if (pointInPointListSimple(*v, points2, radius2)) return true;
    for (const auto& v : points2)
        if (pointInPointListSimple(*v, points1, radius1)) return true;
    return false;
}

// Finds the first edge with a point closer to the centre than radius. For radius 3 at (5,-2) and
// the edge (0,0)-(10,0), both ends are too far, but the foot at u = 0.5 is 2 away, so it hits. A
// circle wholly inside the zone reaches no edge and is a miss. The centre must not be null.
std::shared_ptr<CircleCollisionZoneTest> CollisionMath::circleCollisionZoneIntersect(
    const std::shared_ptr<Point>& center, double radius, const game::CollisionZone& zone) {
    auto test = CircleCollisionZoneTest::create(center, radius);
    const Point& c = *center;
    const double r2 = radius * radius;
    const std::size_t n = zone.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p1 = zone.points[i];
        const auto& p2 = zone.points[(i + 1) % n];
        if (Point::distanceSquared(*p1, c) < r2) {
            test->setResult(p1, p2, 0, true);
            break;
        }
        if (Point::distanceSquared(*p2, c) < r2) {
            test->setResult(p1, p2, 1, true);
            break;
        }
        const double u = pointLineSegmentIntercept(*p1, *p2, c);
        // Outside 0 to 1 the nearest point of the edge is one of its ends, and both have been
        // ruled out already.
        if (u < 0 || u > 1) continue;
        const Point q(p1->x + (p2->x - p1->x) * u, p1->y + (p2->y - p1->y) * u);
        if (r2 > Point::distanceSquared(q, c)) {
            test->setResult(p1, p2, u, true);
            break;
        }
    }
    return test;
}

bool CollisionMath::circleCollisionZonesIntersect(const std::shared_ptr<Point>& center, double radius,
                                                      const Zones& zones) {
    for (const auto& zone : zones) {
        const double reach = radius + zone->radius;
        // Zones whose bounding circle does not reach the circle are passed over before their edges
        // are walked.
        if (!(Point::distanceSquared(*center, *zone->center) < reach * reach)) continue;
        if (circleCollisionZoneIntersect(center, radius, *zone)->intersection) return true;
    }
    // Catches a circle that lies inside a zone without reaching its outline, which the edge test
    // above does not report.
    return pointInCollisionZonesSimple(*center, zones);
}

CORE_REGISTER(CollisionMath) {}

}  // namespace qor::tools
