/*
 * Carries a circle into a zone test and the outcome back out; a new object starts with its result
 * cleared.
 */
#include "qor/tools/CircleCollisionZoneTest.h"

namespace qor::tools {

std::shared_ptr<CircleCollisionZoneTest> CircleCollisionZoneTest::create(std::shared_ptr<Point> c, double r) {
    auto test = std::make_shared<CircleCollisionZoneTest>();
    test->construct(std::move(c), r);
    return test;
}

void CircleCollisionZoneTest::construct(std::shared_ptr<Point> c, double r) {
    setData(std::move(c), r);
    resetResult();
}

// Only the circle changes here; an earlier result stays until setResult or resetResult, so clear
// it before using the object for another test.
void CircleCollisionZoneTest::setData(std::shared_ptr<Point> c, double r) {
    center = std::move(c);
    radius = r;
}

void CircleCollisionZoneTest::setResult(std::shared_ptr<Point> from, std::shared_ptr<Point> to, double along, bool hit) {
    p1 = std::move(from);
    p2 = std::move(to);
    u = along;
    intersection = hit;
}

CORE_FIELDS(CircleCollisionZoneTest, center, radius, p1, p2, u, intersection)

}  // namespace qor::tools
