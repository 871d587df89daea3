/*
 * Builds, reshapes and reads collision polygons together with their bounding circle. The factories
 * copy points, so a zone does not share them with its source, and grow and scale work on such a
 * copy and leave the original alone. Those two and initFromArray finish by recomputing the circle
 * from the points, whereas initFromObject and initFromBytes keep the circle they are given. Code
 * that edits points directly has to call recalcBounds afterwards to keep the circle fitting.
 */
#include "qor/game/CollisionZone.h"

#include <cmath>

#include "qor/game/EdgePair.h"

namespace qor::game {

using tools::Point;

std::shared_ptr<CollisionZone> CollisionZone::create() {
    auto z = std::make_shared<CollisionZone>();
    z->construct();
    return z;
}

void CollisionZone::construct() {
    center = Point::create(0, 0);
    radius = 0;
    points.clear();
}

CollisionZone& CollisionZone::recalcBounds() {
    center->setValues(0, 0);
    radius = 0;
    // Without points there is no mean: the zone sits at the origin with no extent.
    if (points.empty()) return *this;
    // The centre must be complete before any distance is measured. The square (0, 0), (10, 0),
    // (10, 10), (0, 10) gets centre (5, 5) and radius about 7.07.
    for (const auto& p : points) {
        center->x += p->x;
        center->y += p->y;
    }
    center->x /= static_cast<double>(points.size());
    center->y /= static_cast<double>(points.size());
    for (const auto& p : points) {
        const double d = Point::distance(*p, *center);
        if (radius < d) radius = d;
    }
    return *this;
}

namespace {

struct Offset {
    double x = 0, y = 0;
    bool valid = false;  // an edge of length zero has no normal
};

// The edge's normal (dy, -dx), made `amount` long.
Offset offsetOf(const Point& from, const Point& to, double amount) {
    const double nx = to.y - from.y, ny = -(to.x - from.x);
    const double length = std::sqrt(nx * nx + ny * ny);
    // Leaves early before the division by length; the result is marked invalid and its offset is
    // zero.
    if (!(length > 0)) return {};
    return {nx / length * amount, ny / length * amount, true};
}

}  // namespace

// Moves both edges at a corner and puts the new corner where they cross. For the square (0, 0),
// (10, 0), (10, 10), (0, 10) and amount 2, the edges at (0, 0) move up and left by 2, giving (-2,
// -2). A negative amount moves the edges the other way.
std::shared_ptr<CollisionZone> CollisionZone::grow(double amount) const {
    auto result = initFromObject(*this);
    auto pair = EdgePair::create();
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Neighbours are read from this zone and corners written to the copy, so a corner already
        // moved does not affect the next one.
        const Point& vertex = *points[i];
        const Point& next = *points[(i + 1) % n];
        const Point& previous = *points[i == 0 ? n - 1 : i - 1];
        const Offset out = offsetOf(vertex, next, amount);
        const Offset in = offsetOf(previous, vertex, amount);
        Point& corner = *result->points[i];
        // Corners the mitre cannot place: a zero-length neighbour takes the other edge's
        // offset, and edges on one line (whose moved copies never cross) the common one.
        const double cross = (next.x - vertex.x) * (vertex.y - previous.y) - (next.y - vertex.y) * (vertex.x - previous.x);
        if (!out.valid || !in.valid || cross == 0) {
            // When both neighbouring edges have zero length the offset is zero and the vertex
            // stays where it is.
            const Offset& use = out.valid ? out : in;
            corner.setValues(vertex.x + use.x, vertex.y + use.y);
            continue;
        }
        auto p1 = Point::create(vertex.x + out.x, vertex.y + out.y);
        auto p2 = Point::create(next.x + out.x, next.y + out.y);
        auto p3 = Point::create(previous.x + in.x, previous.y + in.y);
        auto p4 = Point::create(vertex.x + in.x, vertex.y + in.y);
        // Stretched far past their ends, so the corner is found where the moved edges no
        // longer meet as segments.
        Point::resize(*p1, *p2, 1000 * Point::distance(*p1, *p2));
        Point::resize(*p3, *p4, 1000 * Point::distance(*p3, *p4));
        pair->set(p1, p2, p3, p4);
        // intersect1 is used as the fraction of the way from p1 to p2, so it must be applied to
        // the stretched points it was computed from.
        corner.setValues(p1->x + (p2->x - p1->x) * pair->intersect1, p1->y + (p2->y - p1->y) * pair->intersect1);
    }
    result->recalcBounds();
    return result;
}

std::shared_ptr<CollisionZone> CollisionZone::scale(double factor) const {
    auto result = initFromObject(*this);
    result->center->x *= factor;
    result->center->y *= factor;
    for (auto& p : result->points) {
        p->x *= factor;
        p->y *= factor;
    }
    // Puts the centre at the mean of the scaled points, even if the source's centre had been set
    // elsewhere, and keeps the radius from going negative under a negative factor.
    result->recalcBounds();
    return result;
}

// The radius stays as it is, since moving everything by the same offset changes no distance.
CollisionZone& CollisionZone::translate(const Point& offset) {
    center->x += offset.x;
    center->y += offset.y;
    for (auto& p : points) {
        p->x += offset.x;
        p->y += offset.y;
    }
    return *this;
}

std::shared_ptr<CollisionZone> CollisionZone::initFromArray(const Points& from) {
    auto zone = create();
    for (const auto& p : from) zone->points.push_back(Point::create(p->x, p->y));
    zone->recalcBounds();
    return zone;
}

std::shared_ptr<CollisionZone> CollisionZone::initFromObject(const CollisionZone& source) {
    auto zone = create();
    for (const auto& p : source.points) zone->points.push_back(Point::create(p->x, p->y));
    // Copied and not recomputed, because setX, setY or a stored record can place the centre away
    // from the mean of the points.
    zone->center->setValues(source.center->x, source.center->y);
    zone->radius = source.radius;
    return zone;
}

// Peeks at the count without moving the position, assembling its four bytes by hand in the array's
// byte order. Three points need 4 + 24 + 12 = 40 bytes. A negative count is sized as zero points,
// 16 bytes, which matches the read loop in initFromBytes.
long long CollisionZone::recordSize(const platform::ByteArray& bytes) {
    const std::size_t left = bytes.bytesAvailable();
    if (left < 4) return -1;
    const std::size_t at = bytes.position();
    std::uint32_t raw = 0;
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t byte = bytes[at + static_cast<std::size_t>(k)];
        raw |= bytes.endian() == platform::ByteArray::Endian::Little ? byte << (8 * k) : byte << (8 * (3 - k));
    }
    const long long count = static_cast<std::int32_t>(raw);
    // Computed in long long, so that eight times a huge count cannot overflow before it is
    // compared with the bytes left.
    const long long size = 4 + 8 * (count > 0 ? count : 0) + 12;
    return size <= static_cast<long long>(left) ? size : -1;
}

std::shared_ptr<CollisionZone> CollisionZone::initFromBytes(platform::ByteArray& bytes) {
    if (recordSize(bytes) < 0) return nullptr;
    auto zone = create();
    const int count = bytes.readInt();
    for (int i = 0; i < count; ++i) {
        // Separate statements fix the order of the reads; as arguments of one call, x and y could
        // be read in either order.
        const double x = bytes.readFloat();
        const double y = bytes.readFloat();
        zone->points.push_back(Point::create(x, y));
    }
    const double cx = bytes.readFloat();
    const double cy = bytes.readFloat();
    zone->center->setValues(cx, cy);
    zone->radius = bytes.readFloat();
    return zone;
}

CORE_REGISTER(CollisionZone) {
    // x and y have no storage of their own: they read and write the centre, and setting them
    // leaves the points in place.
    b.property("x", +[](const CollisionZone& z) { return z.getX(); }, +[](CollisionZone& z, double v) { z.setX(v); });
    b.property("y", +[](const CollisionZone& z) { return z.getY(); }, +[](CollisionZone& z, double v) { z.setY(v); });
    b.field("center", &CollisionZone::center);
    b.field("radius", &CollisionZone::radius);
    b.field("points", &CollisionZone::points);
}

}  // namespace qor::game
