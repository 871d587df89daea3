/*
 * Contact tests between points, lines, circles and zones, whose points form a closed ring with the
 * last joined to the first. The point test lays a level line through the point and counts the
 * edges crossed on each side. The polygon tests look for crossing edges first, then use the point
 * test to find one shape inside the other. Several zone tests reject by radius before touching the
 * edges, which relies on a zone's points lying within its radius of the center.
 */
#include "qor/tools/ZoneCollisionMath.h"

#include "qor/game/CollisionZone.h"

namespace qor::tools {

bool ZoneCollisionMath::pointInPointListSimple(const Point& p, const Points& points, double radius) {
    int leftCount = 0, rightCount = 0;
    // Two radii to each side are enough to reach across the whole shape from a point within its
    // circle: x = 3 with a radius of 5 gives a line from -7 to 13.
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
        // along2 is the crossing's share of the way from s to t. A crossing exactly at the point
        // counts for neither side.
        const double ix = s.x + (t.x - s.x) * along2;
        if (p.x > ix) ++leftCount;
        else if (p.x < ix) ++rightCount;
    }
    if (leftCount == 0 || rightCount == 0) return false;
    // Inside means an odd count on both sides. For a square from (0, 0) to (10, 10) and a radius
    // of 8, the point (4, 5) has one edge on each side, while (12, 5) has two on the left and none
    // on the right.
    return isOdd(leftCount) && isOdd(rightCount);
}

bool ZoneCollisionMath::pointInCollisionZoneSimple(const Point& p, const game::CollisionZone& zone) {
    // Squares are compared to avoid a root; a point exactly at the radius still goes on to the
    // edge test.
    if (zone.radius * zone.radius < Point::distanceSquared(p, *zone.center)) return false;
    return pointInPointListSimple(p, zone.points, zone.radius);
}

bool ZoneCollisionMath::pointInCollisionZonesSimple(const Point& p, const Zones& zones) {
    for (const auto& zone : zones)
        if (pointInCollisionZoneSimple(p, *zone)) return true;
    return false;
}

std::shared_ptr<LineIntersectionTest> ZoneCollisionMath::lineInCollisionZoneSimple(const std::shared_ptr<Point>& p1,
                                                                                   const std::shared_ptr<Point>& p2,
                                                                                   const game::CollisionZone& zone) {
    // One test object serves all the edges. The loop stops at the first hit, so the returned
    // object still holds the data of that edge.
    auto test = LineIntersectionTest::create(p1, p2, nullptr, nullptr);
    const std::size_t n = zone.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        test->setData(p1, p2, zone.points[i], zone.points[(i + 1) % n]);
        testLinesIntersect(*test);
        if (test->intersection) break;
    }
    return test;
}

bool ZoneCollisionMath::lineInCollisionZonesSimple(const std::shared_ptr<Point>& p1, const std::shared_ptr<Point>& p2,
                                                   const Zones& zones) {
    for (const auto& zone : zones)
        if (lineInCollisionZoneSimple(p1, p2, *zone)->intersection) return true;
    return false;
}

namespace {

// Whether some edge of one polygon crosses some edge of the other.
bool edgesCross(const ZoneCollisionMath::Points& a, const ZoneCollisionMath::Points& b) {
    const std::size_t na = a.size(), nb = b.size();
    double along1 = 0, along2 = 0;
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

bool ZoneCollisionMath::collisionZoneIntersectionSimple(const game::CollisionZone& zone1,
                                                        const game::CollisionZone& zone2, bool edgesOnly) {
    // The bounding circles come first because the edge check grows with the product of the two
    // point counts.
    if (!sphereIntersectionTest(*zone1.center, zone1.radius, *zone2.center, zone2.radius)) return false;
    if (edgesCross(zone1.points, zone2.points)) return true;
    if (edgesOnly) return false;
    // With no edges crossing, contact is left only where one shape lies inside the other. Either
    // can be the inner one, so both directions are tried.
    for (const auto& v : zone1.points)
        if (pointInCollisionZoneSimple(*v, zone2)) return true;
    for (const auto& v : zone2.points)
        if (pointInCollisionZoneSimple(*v, zone1)) return true;
    return false;
}

bool ZoneCollisionMath::pointListIntersectionSimple(const Points& points1, double radius1, const Points& points2,
                                                    double radius2, bool edgesOnly) {
    // There are no centers here, so no circle check comes first. Each radius only sets the reach
    // of the level line in the point test and must go with its own list.
    if (edgesCross(points1, points2)) return true;
    if (edgesOnly) return false;
    for (const auto& v : points1)
        if (pointInPointListSimple(*v, points2, radius2)) return true;
    for (const auto& v : points2)
        if (pointInPointListSimple(*v, points1, radius1)) return true;
    return false;
}

std::shared_ptr<CircleCollisionZoneTest> ZoneCollisionMath::circleCollisionZoneIntersect(
    const std::shared_ptr<Point>& center, double radius, const game::CollisionZone& zone) {
    auto test = CircleCollisionZoneTest::create(center, radius);
    const Point& c = *center;
    const double r2 = radius * radius;
    const std::size_t n = zone.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p1 = zone.points[i];
        const auto& p2 = zone.points[(i + 1) % n];
        // The ends are tried before the stretch between them and are reported as 0 for p1 and 1
        // for p2. The first edge that touches wins, which need not be the nearest one.
        if (Point::distanceSquared(*p1, c) < r2) {
            test->setResult(p1, p2, 0, true);
            break;
        }
        if (Point::distanceSquared(*p2, c) < r2) {
            test->setResult(p1, p2, 1, true);
            break;
        }
        const double u = pointLineSegmentIntercept(*p1, *p2, c);
        // u is a place along the edge: from (0, 0) to (10, 0), 0.3 means (3, 0). Outside 0 to 1 it
        // lies beyond the edge, whose ends have already been tested.
        if (u < 0 || u > 1) continue;
        const Point q(p1->x + (p2->x - p1->x) * u, p1->y + (p2->y - p1->y) * u);
        if (r2 > Point::distanceSquared(q, c)) {
            test->setResult(p1, p2, u, true);
            break;
        }
    }
    return test;
}

bool ZoneCollisionMath::circleCollisionZonesIntersect(const std::shared_ptr<Point>& center, double radius,
                                                      const Zones& zones) {
    for (const auto& zone : zones) {
        const double reach = radius + zone->radius;
        // Radii 3 and 4 reach 7, so centers 7 or more apart are skipped. The negated form also
        // skips a distance that is NaN.
        if (!(Point::distanceSquared(*center, *zone->center) < reach * reach)) continue;
        if (circleCollisionZoneIntersect(center, radius, *zone)->intersection) return true;
    }
    // No outline was touched, but the circle may lie wholly inside a zone, and then its center
    // does too.
    return pointInCollisionZonesSimple(*center, zones);
}

CORE_REGISTER(ZoneCollisionMath) {}

}  // namespace qor::tools
