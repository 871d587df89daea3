/*
 * Stores the end points of two segments and the outcome handed to setResult. Creation passes
 * through construct, which sets the points and then clears the outcome.
 */
#include "qor/tools/LineIntersectionTest.h"

namespace qor::tools {

std::shared_ptr<LineIntersectionTest> LineIntersectionTest::create(PointRef l1v1, PointRef l1v2, PointRef l2v1,
                                                                   PointRef l2v2) {
    auto test = std::make_shared<LineIntersectionTest>();
    test->construct(std::move(l1v1), std::move(l1v2), std::move(l2v1), std::move(l2v2));
    return test;
}

void LineIntersectionTest::construct(PointRef l1v1, PointRef l1v2, PointRef l2v1, PointRef l2v2) {
    setData(std::move(l1v1), std::move(l1v2), std::move(l2v1), std::move(l2v2));
    resetResult();
}

// Leaves the outcome of the last run in place; resetResult clears it. The points are shared, so a
// caller that moves one moves the segment's end as well.
void LineIntersectionTest::setData(PointRef l1v1, PointRef l1v2, PointRef l2v1, PointRef l2v2) {
    line1vert1 = std::move(l1v1);
    line1vert2 = std::move(l1v2);
    line2vert1 = std::move(l2v1);
    line2vert2 = std::move(l2v2);
}

void LineIntersectionTest::setResult(bool hit, double along1, double along2) {
    intersection = hit;
    line1Intersect = along1;
    line2Intersect = along2;
}

CORE_FIELDS(LineIntersectionTest, line1vert1, line1vert2, line2vert1, line2vert2, intersection, line1Intersect,
            line2Intersect)

}  // namespace qor::tools
