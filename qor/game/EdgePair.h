#pragma once
// One comparison of two segments a-b and c-d: whether and where they meet, whether they
// meet only at a shared end point, and whether they lie on one line and overlap (then
// the four end points in order along the line).

#include <memory>
#include <vector>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace qor::game {

class EdgePair : public core::Object {
public:
    CORE_CLASS(EdgePair, "qor.game.EdgePair", core::Object)

    using PointRef = std::shared_ptr<tools::Point>;

    static std::shared_ptr<EdgePair> create() { return std::make_shared<EdgePair>(); }

    PointRef a, b, c, d;
    bool intersecting = false;
    double intersect1 = 0;  // where the lines cross, along a -> b (0 at a, 1 at b)
    double intersect2 = 0;  // the same along c -> d
    bool tangent1 = false, tangent2 = false;
    double distance1_sq = 0, distance2_sq = 0;  // squared lengths of the two segments
    bool parallel = false;  // on one line, overlapping over some length
    PointRef head, tail;
    bool connected = false;  // they meet only where they share an end point
    std::vector<PointRef> link_set;
    double link_set_length = 0;

    // Stores the caller's four points, then compares the segments.
    virtual void set(const PointRef& pa, const PointRef& pb, const PointRef& pc, const PointRef& pd);
    virtual void init();
    // -1 when p is nearer the reference than q, 1 when farther, 0 when equally near.
    static int sortFunc(const tools::Point& reference, const tools::Point& p, const tools::Point& q);
};

}  // namespace qor::game
