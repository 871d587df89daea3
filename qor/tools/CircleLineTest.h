#pragma once
// Circle against segment: whether the segment crosses the outline, touches it at one
// point, or lies wholly inside, and where it enters and leaves.

#include <memory>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace qor::tools {

class CircleLineTest : public core::Object {
public:
    CORE_CLASS(CircleLineTest, "qor.tools.CircleLineTest", core::Object)

    static std::shared_ptr<CircleLineTest> create();
    void construct();

    // Clears the flags and moves the same two points back to (0, 0).
    virtual void reset();

    bool intersects = false;
    bool tangent = false;
    bool inside = false;
    std::shared_ptr<Point> enter;  // the segment's start when it does not enter
    std::shared_ptr<Point> exit;   // its end when it does not leave
};

}  // namespace qor::tools
