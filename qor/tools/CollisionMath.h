#pragma once
// 2D intersection and distance tests on rectangles, lines, segments and circles, and on
// polygons and collision zones built from them: a point inside a polygon (even-odd on
// both sides), polygon against polygon, a segment against a zone's outline and a circle
// against a zone, each also over a list of zones. No
// tolerance anywhere: every comparison is exact, and one with NaN is false, so the order of
// each comparison below decides what non-finite input gives. Screen coordinates: a
// rectangle's top-left corner has the smaller x and y.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "qor/tools/CircleCollisionZoneTest.h"
#include "qor/tools/CircleLineTest.h"
#include "qor/tools/LineIntersectionTest.h"
#include "qor/tools/Point.h"

namespace qor::game {
class CollisionZone;
}

namespace qor::tools {

class CollisionMath : public core::Object {
public:
    CORE_CLASS(CollisionMath, "qor.tools.CollisionMath", core::Object)

    // Shared edges and corners count as overlap and containment.
    static bool rectsOverlap(double x1, double y1, double width1, double height1, double x2, double y2, double width2,
                             double height2);
    static bool rectsOverlap2(const Point& topLeft1, const Point& bottomRight1, const Point& topLeft2,
                              const Point& bottomRight2);
    static bool rectsOverlap2Floats(double left1, double top1, double right1, double bottom1, double left2,
                                    double top2, double right2, double bottom2);
    static bool pointInRect(const Point& point, const Point& topLeft, const Point& bottomRight);
    static bool pointValueInRect(double x, double y, const Point& topLeft, const Point& bottomRight);

    // The line through (x1, y1) and (x2, y2): its y at x (NaN when vertical), its x at y
    // (NaN when horizontal).
    static double CalcY(double x, double x1, double y1, double x2, double y2);
    static double CalcX(double y, double x1, double y1, double x2, double y2);
    // Whether the infinite line crosses a side of the box strictly between the side's ends.
    // Note the order of the box's bounds.
    static bool LineIntersectsSquare(double x1, double y1, double x2, double y2, double minX, double maxY, double maxX,
                                     double minY);

    static double floatPointDistanceSquared(double x1, double y1, double x2, double y2);
    // Touching circles do not intersect.
    static bool sphereIntersectionTest(const Point& center1, double radius1, const Point& center2, double radius2);
    // Fills and returns the same record; segments meeting at an end point intersect. A
    // record without its four points is only reset.
    static LineIntersectionTest& testLinesIntersect(LineIntersectionTest& test);
    // Signed distance of the point from the line through planePoint at right angles to normal.
    static double pointPlaneDistance(const Point& normal, const Point& planePoint, const Point& point);
    static bool testLineRectsCollision(const Point& lineStart, const Point& lineEnd, const Point& topLeft,
                                       const Point& bottomRight);
    // Position of the point's projection along the segment, not clamped (0 for a point segment).
    static double pointLineSegmentIntercept(const Point& segmentStart, const Point& segmentEnd, const Point& point);
    // Squared distance from the infinite line through the segment.
    static double pointLineSegmentDistanceSq(const Point& segmentStart, const Point& segmentEnd, const Point& point);
    static std::shared_ptr<CircleLineTest> circleLineSegmentIntercept(const Point& center, double radius,
                                                                      const Point& p1, const Point& p2);

    // The segment test on plain numbers, shared by the record and rectangle tests.
    static bool segmentsIntersect(double ax, double ay, double bx, double by, double px, double py, double qx,
                                  double qy, double& along1, double& along2);

    // Polygons (lists of points) and collision zones.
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
