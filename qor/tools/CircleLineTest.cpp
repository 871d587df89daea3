/*
 * Holds the outcome of a circle and segment test, with both points made at construction.
 */
#include "qor/tools/CircleLineTest.h"

namespace qor::tools {

std::shared_ptr<CircleLineTest> CircleLineTest::create() {
    auto test = std::make_shared<CircleLineTest>();
    test->construct();
    return test;
}

void CircleLineTest::construct() {
    enter = Point::create();
    exit = Point::create();
}

void CircleLineTest::reset() {
    intersects = tangent = inside = false;
    // The points are public and may have been set to null, hence the checks.
    if (enter) enter->zero();
    if (exit) exit->zero();
}

CORE_FIELDS(CircleLineTest, intersects, tangent, inside, enter, exit)

}  // namespace qor::tools
