#pragma once
// Segment against segment: the two lines in, whether and where they cross out. Reusable:
// set new vertices and run the test again; the result is reset before each run.

#include <memory>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace qor::tools {

class LineIntersectionTest : public core::Object {
public:
    CORE_CLASS(LineIntersectionTest, "qor.tools.LineIntersectionTest", core::Object)

    using PointRef = std::shared_ptr<Point>;
    static std::shared_ptr<LineIntersectionTest> create(PointRef line1vert1 = nullptr, PointRef line1vert2 = nullptr,
                                                        PointRef line2vert1 = nullptr, PointRef line2vert2 = nullptr);
    void construct(PointRef l1v1 = nullptr, PointRef l1v2 = nullptr, PointRef l2v1 = nullptr, PointRef l2v2 = nullptr);

    // The caller's points, by reference.
    virtual void setData(PointRef l1v1, PointRef l1v2, PointRef l2v1, PointRef l2v2);
    virtual void setResult(bool hit, double along1, double along2);
    virtual void resetResult() { setResult(false, 0, 0); }

    PointRef line1vert1, line1vert2, line2vert1, line2vert2;
    bool intersection = false;
    double line1Intersect = 0;  // where the crossing lies along line 1: 0 at its start, 1 at its end
    double line2Intersect = 0;
};

}  // namespace qor::tools
