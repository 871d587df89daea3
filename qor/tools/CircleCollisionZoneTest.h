#pragma once
// Circle against a collision zone's outline: the edge found to reach into the circle (the
// zone's own vertices) and the position along it of the point inside.

#include <memory>

#include "core/Object.h"
#include "qor/tools/Point.h"

namespace qor::tools {

class CircleCollisionZoneTest : public core::Object {
public:
    CORE_CLASS(CircleCollisionZoneTest, "qor.tools.CircleCollisionZoneTest", core::Object)

    static std::shared_ptr<CircleCollisionZoneTest> create(std::shared_ptr<Point> center = nullptr, double radius = 0);
    void construct(std::shared_ptr<Point> c = nullptr, double r = 0);

    virtual void setData(std::shared_ptr<Point> c, double r);
    virtual void setResult(std::shared_ptr<Point> from, std::shared_ptr<Point> to, double along, bool hit);
    virtual void resetResult() { setResult(nullptr, nullptr, 0, false); }

    std::shared_ptr<Point> center;
    double radius = 0;
    std::shared_ptr<Point> p1;
    std::shared_ptr<Point> p2;
    double u = 0;
    bool intersection = false;
};

}  // namespace qor::tools
