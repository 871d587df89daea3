#pragma once
// One edge of an outline being merged from several collision zones, with the steps of
// such a merge: splitting at a crossing, telling whether it lies along a zone's outline,
// and finding an edge that continues it. Edge lists put new edges at the front.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace qor::game {

class CollisionZone;

class UnionEdge : public core::Object {
public:
    CORE_CLASS(UnionEdge, "qor.game.UnionEdge", core::Object)

    using PointRef = std::shared_ptr<tools::Point>;
    using Ptr = std::shared_ptr<UnionEdge>;
    using List = std::vector<Ptr>;  // index 0 is the front

    static Ptr create(const PointRef& a, const PointRef& b);
    void construct(const PointRef& pa = nullptr, const PointRef& pb = nullptr);

    PointRef a, b;  // the caller's points themselves
    PointRef center;
    double distance_sq = 0;

    virtual void set(const PointRef& pa, const PointRef& pb);
    // This edge split at its first crossing with an edge of the list (which loses an edge
    // that overlaps this one on one line, replaced by the pieces between their ends).
    virtual List subdivide(List& edges);
    virtual bool partOfOutline(const CollisionZone& zone);
    // The first other edge of the list sharing an end point with this one (exactly), or null.
    virtual Ptr findLink(const List& edges);
};

}  // namespace qor::game
