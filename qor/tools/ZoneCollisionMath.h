#pragma once
// The polygon and collision-zone tests of the collision maths: a point inside a polygon
// (even-odd on both sides), polygon against polygon, a segment against a zone's outline
// and a circle against a zone, each also over a list of zones. Kept beside CollisionMath,
// whose rectangle, line and circle tests they build on.

#include <memory>
#include <vector>

#include "qor/tools/CircleCollisionZoneTest.h"
#include "qor/tools/CollisionMath.h"
#include "qor/tools/LineIntersectionTest.h"
#include "qor/tools/Point.h"

namespace qor::game {
class CollisionZone;
}

namespace qor::tools {

class ZoneCollisionMath : public CollisionMath {
public:
    CORE_CLASS(ZoneCollisionMath, "qor.tools.ZoneCollisionMath", CollisionMath)

    using Points = std::vector<std::shared_ptr<Point>>;
    using Zones = std::vector<std::shared_ptr<game::CollisionZone>>;

    // Inside when the outline crosses the horizontal through the point an odd number of
    // times on each side, within 2 · radius of it; points on the outline are outside.
    static bool pointInPointListSimple(const Point& point, const Points& points, double radius);
    static bool isOdd(int n) { return n % 2 == 1; }
    static bool pointInCollisionZoneSimple(const Point& point, const game::CollisionZone& zone);
    static bool pointInCollisionZonesSimple(const Point& point, const Zones& zones);
    static std::shared_ptr<LineIntersectionTest> lineInCollisionZoneSimple(const std::shared_ptr<Point>& p1,
                                                                           const std::shared_ptr<Point>& p2,
                                                                           const game::CollisionZone& zone);
    static bool lineInCollisionZonesSimple(const std::shared_ptr<Point>& p1, const std::shared_ptr<Point>& p2,
                                           const Zones& zones);
    static bool collisionZoneIntersectionSimple(const game::CollisionZone& zone1, const game::CollisionZone& zone2,
                                                bool edgesOnly);
    static bool pointListIntersectionSimple(const Points& points1, double radius1, const Points& points2,
                                            double radius2, bool edgesOnly);
    static std::shared_ptr<CircleCollisionZoneTest> circleCollisionZoneIntersect(const std::shared_ptr<Point>& center,
                                                                                 double radius,
                                                                                 const game::CollisionZone& zone);
    static bool circleCollisionZonesIntersect(const std::shared_ptr<Point>& center, double radius, const Zones& zones);
};

}  // namespace qor::tools
