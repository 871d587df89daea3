#pragma once
// Whether two convex polygons, each placed by a position, a scale along x and y and a
// rotation in radians, touch or overlap: the separating-axis test over the edge normals
// of both. The placed points go to two static pools, so a test allocates nothing once the
// pools have grown to the largest polygon seen.

#include <vector>

#include "core/Object.h"

namespace qor::tools {

class ShapeContact : public core::Object {
public:
    CORE_CLASS(ShapeContact, "qor.tools.ShapeContact", core::Object)

    struct Vertex {
        double x = 0;
        double y = 0;
    };
    using Polygon = std::vector<Vertex>;

    // Intervals that only touch count as contact; a polygon without points touches nothing.
    static bool test(const Polygon& pointsA, double xA, double yA, double scaleXA, double scaleYA, double rotationA,
                     const Polygon& pointsB, double xB, double yB, double scaleXB, double scaleYB, double rotationB);
    // Writes the scaled and rotated source points into the destination, index by index
    // (the position is not added); the destination grows to fit.
    static void project(Polygon& destination, const Polygon& source, double scaleX, double scaleY, double rotation);

    // The polynomial sine used for both sine and cosine (about 0.1% off), as the contact
    // results were tuned with it.
    static double fastSin(double a);

    static constexpr std::size_t kPoolSize = 30;
    static Polygon ProjectedA;
    static Polygon ProjectedB;
};

}  // namespace qor::tools
