/*
 * Computes an edge's derived values and cuts or matches it against other edges. Creation and
 * splitting both store end points through set, which also works out center and distance_sq, so
 * ends should be changed there to keep the four fields in step. The geometric tests are left to an
 * EdgePair that is refilled for each candidate.
 */
#include "qor/game/UnionEdge.h"

#include <algorithm>

#include "qor/game/CollisionZone.h"
#include "qor/game/EdgePair.h"

namespace qor::game {

using tools::Point;

UnionEdge::Ptr UnionEdge::create(const PointRef& pa, const PointRef& pb) {
    auto e = std::make_shared<UnionEdge>();
    e->construct(pa, pb);
    return e;
}

// A missing end becomes a fresh point, because set dereferences both.
void UnionEdge::construct(const PointRef& pa, const PointRef& pb) {
    set(pa ? pa : Point::create(), pb ? pb : Point::create());
}

void UnionEdge::set(const PointRef& pa, const PointRef& pb) {
    a = pa;
    b = pb;
    center = Point::interpolate(*a, *b, 0.5);
    distance_sq = (a->x - b->x) * (a->x - b->x) + (a->y - b->y) * (a->y - b->y);
}

UnionEdge::List UnionEdge::subdivide(List& edges) {
    List result;
    auto pair = EdgePair::create();
    Ptr crossing;
    for (const auto& e : edges) {
        // The loop stops at the first crossing, so the pair still describes that edge when its
        // results are read below.
        pair->set(a, b, e->a, e->b);
        if (pair->intersecting && !pair->connected) {
            crossing = e;
            break;
        }
    }
    if (!crossing) {
        result.insert(result.begin(), self<UnionEdge>());
        return result;
    }
    if (pair->parallel) {
        const auto it = std::find(edges.begin(), edges.end(), crossing);
        if (it != edges.end()) edges.erase(it);
        // Three points p0, p1, p2 give the list [p1-p2, p0-p1], since each piece goes to the
        // front. Writing i + 1 < size keeps an empty set from wrapping below zero.
        for (std::size_t i = 0; i + 1 < pair->link_set.size(); ++i)
            result.insert(result.begin(), create(pair->link_set[i], pair->link_set[i + 1]));
        return result;
    }
    const auto m = Point::interpolate(*a, *b, pair->intersect1);
    // The far piece must be made before set replaces b with m. This edge then shrinks to a-m and
    // stays in use, with the new piece ahead of it in the result.
    auto rest = create(m, b);
    set(a, m);
    result.insert(result.begin(), self<UnionEdge>());
    result.insert(result.begin(), rest);
    return result;
}

bool UnionEdge::partOfOutline(const CollisionZone& zone) {
    auto pair = EdgePair::create();
    const std::size_t n = zone.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = zone.points[i];
        // The modulo closes the outline: with four points, the last side runs from point 3 to
        // point 0.
        const auto& q = zone.points[(i + 1) % n];
        pair->set(a, b, p, q);
        // The lengths are compared exactly, with no tolerance.
        if (pair->intersecting && pair->parallel && Point::distance(*p, *q) == pair->link_set_length) return true;
    }
    return false;
}

UnionEdge::Ptr UnionEdge::findLink(const List& edges) {
    const auto same = [](const Point& p, const Point& q) { return p.x == q.x && p.y == q.y; };
    for (const auto& e : edges) {
        // The list may hold this edge itself, which would otherwise match its own ends.
        if (e.get() == this) continue;
        if (same(*e->a, *a) || same(*e->a, *b) || same(*e->b, *a) || same(*e->b, *b)) return e;
    }
    return nullptr;
}

CORE_REGISTER(UnionEdge) {
    b.field("a", &UnionEdge::a);
    b.field("b", &UnionEdge::b);
    b.field("center", &UnionEdge::center);
    b.field("distance_sq", &UnionEdge::distance_sq);
}

}  // namespace qor::game
