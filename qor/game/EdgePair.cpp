/*
 * Compares two segments in one pass: set shares the caller's four points and init derives the
 * results from them, first for lines at an angle, then for segments on one line. The flags are
 * cleared at the start, so leaving early for missing points or a segment of zero length reads as
 * no meeting. The results are a snapshot: after a point moves, init has to run again.
 */
#include "qor/game/EdgePair.h"

#include <algorithm>
#include <cmath>

namespace qor::game {

using tools::Point;

void EdgePair::set(const PointRef& pa, const PointRef& pb, const PointRef& pc, const PointRef& pd) {
    a = pa;
    b = pb;
    c = pc;
    d = pd;
    init();
}

namespace {
double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }
bool same(const Point& p, const Point& q) { return p.x == q.x && p.y == q.y; }
}  // namespace

void EdgePair::init() {
    intersecting = connected = parallel = tangent1 = tangent2 = false;
    intersect1 = intersect2 = 0;
    link_set.clear();
    link_set_length = 0;
    head = a;
    tail = d;
    if (!a || !b || !c || !d) return;
    const double rx = b->x - a->x, ry = b->y - a->y;
    const double sx = d->x - c->x, sy = d->y - c->y;
    distance1_sq = rx * rx + ry * ry;
    distance2_sq = sx * sx + sy * sy;
    // Negated tests turn away a NaN length as well as zero. The divisions by distance1_sq further
    // down rely on this.
    if (!(distance1_sq > 0) || !(distance2_sq > 0)) return;
    const double qx = c->x - a->x, qy = c->y - a->y;
    const double denominator = cross(rx, ry, sx, sy);
    // Ends are matched by exact coordinates, so two separate Point objects at one place count as
    // shared.
    const bool sharedEnd = same(*a, *c) || same(*a, *d) || same(*b, *c) || same(*b, *d);
    // With a (0,0), b (4,0), c (2,-1) and d (2,3) the denominator is 16, intersect1 is 8 / 16 =
    // 0.5 and intersect2 is 4 / 16 = 0.25; both positions give (2,0).
    if (denominator != 0) {
        // Where the two lines cross, as positions along each segment.
        intersect1 = cross(qx, qy, sx, sy) / denominator;
        intersect2 = cross(qx, qy, rx, ry) / denominator;
        intersecting = intersect1 >= 0 && intersect1 <= 1 && intersect2 >= 0 && intersect2 <= 1;
        const auto atEnd = [](double t) { return t == 0 || t == 1; };
        connected = intersecting && sharedEnd && atEnd(intersect1) && atEnd(intersect2);
        tangent1 = intersecting && atEnd(intersect1);
        tangent2 = intersecting && atEnd(intersect2);
        return;
    }
    if (cross(qx, qy, rx, ry) != 0) return;  // parallel lines, apart
    // On one line: the second segment's ends as positions along the first.
    const double tc = (qx * rx + qy * ry) / distance1_sq;
    const double td = ((d->x - a->x) * rx + (d->y - a->y) * ry) / distance1_sq;
    // Clips the second segment to the first. With a, b, c and d at 0, 4, 6 and 2 on one axis, tc
    // is 1.5 and td is 0.5, so the overlap runs from 0.5 to 1 and intersect2 becomes (0.5 - 1.5) /
    // (0.5 - 1.5) = 1, which is d.
    const double from = std::max(std::min(tc, td), 0.0), to = std::min(std::max(tc, td), 1.0);
    if (from > to) return;
    intersecting = true;
    intersect1 = from;
    intersect2 = tc == td ? 0 : (from - tc) / (td - tc);
    if (from == to) {
        connected = sharedEnd;
        return;
    }
    parallel = true;
    link_set = {a, b, c, d};
    const Point reference(a->x, a->y);
    std::stable_sort(link_set.begin(), link_set.end(),
                     [&](const PointRef& p, const PointRef& q) { return sortFunc(reference, *p, *q) < 0; });
    link_set_length = Point::distance(*link_set.front(), *link_set.back());
}

// Squared distances order points just as distances do, without a square root.
int EdgePair::sortFunc(const Point& reference, const Point& p, const Point& q) {
    const double dp = Point::distanceSquared(p, reference), dq = Point::distanceSquared(q, reference);
    if (dq > dp) return -1;
    if (dq < dp) return 1;
    return 0;
}

CORE_REGISTER(EdgePair) {
    b.field("a", &EdgePair::a);
    b.field("b", &EdgePair::b);
    b.field("c", &EdgePair::c);
    b.field("d", &EdgePair::d);
    b.field("intersecting", &EdgePair::intersecting);
    b.field("intersect1", &EdgePair::intersect1);
    b.field("intersect2", &EdgePair::intersect2);
    b.field("tangent1", &EdgePair::tangent1);
    b.field("tangent2", &EdgePair::tangent2);
    b.field("distance1_sq", &EdgePair::distance1_sq);
    b.field("distance2_sq", &EdgePair::distance2_sq);
    b.field("parallel", &EdgePair::parallel);
    b.field("head", &EdgePair::head);
    b.field("tail", &EdgePair::tail);
    b.field("connected", &EdgePair::connected);
    b.field("link_set", &EdgePair::link_set);
    b.field("link_set_length", &EdgePair::link_set_length);
}

}  // namespace qor::game
