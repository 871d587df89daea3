/*
 * Decides contact between two convex polygons by looking for an axis that keeps them apart. test
 * writes both scaled and rotated outlines into the static pools, then tries the edge normals of A
 * and of B; one separating axis is enough to answer false. Positions stay out of the pools and
 * enter as a shift when the extents are measured. The pools are shared and overwritten, so two
 * tests must not run at the same time.
 */
#include "qor/tools/ShapeContact.h"

#include <cmath>

namespace qor::tools {

ShapeContact::Polygon ShapeContact::ProjectedA;
ShapeContact::Polygon ShapeContact::ProjectedB;

namespace {

void fillPool(ShapeContact::Polygon& pool) {
    if (pool.size() < ShapeContact::kPoolSize) pool.resize(ShapeContact::kPoolSize);
}

struct Interval {
    double min, max;
};

// The placed polygon's extent along the axis, shifted by the position's projection.
Interval intervalOf(const ShapeContact::Polygon& placed, std::size_t n, double ax, double ay, double x, double y) {
    // Starts from the first vertex, so n must be at least 1; test turns empty polygons away
    // beforehand.
    Interval i{ax * placed[0].x + ay * placed[0].y, 0};
    i.max = i.min;
    for (std::size_t j = 1; j < n; ++j) {
        double d = ax * placed[j].x + ay * placed[j].y;
        if (i.max < d) i.max = d;
        else if (i.min > d) i.min = d;
    }
    // Shifting the finished interval once gives the same extent as adding the position to each
    // vertex.
    double shift = x * ax + y * ay;
    return {i.min + shift, i.max + shift};
}

// Whether some edge normal of `edges` separates the two placed polygons.
bool separated(const ShapeContact::Polygon& edges, std::size_t nEdges, const ShapeContact::Polygon& a,
               std::size_t nA, double xA, double yA, const ShapeContact::Polygon& b, std::size_t nB, double xB,
               double yB) {
    for (std::size_t i = 0; i < nEdges; ++i) {
        // The first edge runs from the last vertex to vertex 0, which closes the outline.
        const auto& previous = edges[i == 0 ? nEdges - 1 : i - 1];
        const auto& current = edges[i];
        double ax = previous.y - current.y, ay = current.x - previous.x;
        double length = std::sqrt(ax * ax + ay * ay);
        ax /= length;
        ay /= length;
        Interval ia = intervalOf(a, nA, ax, ay, xA, yA);
        Interval ib = intervalOf(b, nB, ax, ay, xB, yB);
        // A NaN axis (an edge of length zero) never separates.
        if (ib.min > ia.max || ib.max < ia.min) return true;
    }
    return false;
}

}  // namespace

double ShapeContact::fastSin(double a) {
    // A parabola for each half of the circle, refined by the line below. It fits only angles from
    // -pi to pi, so callers must wrap first. At 1.57079632 both steps give about 1.
    double s = a < 0 ? 1.27323954 * a + 0.405284735 * a * a : 1.27323954 * a - 0.405284735 * a * a;
    return s < 0 ? 0.225 * (s * -s - s) + s : 0.225 * (s * s - s) + s;
}

void ShapeContact::project(Polygon& destination, const Polygon& source, double scaleX, double scaleY,
                           double rotation) {
    fillPool(ProjectedA);
    if (destination.size() < source.size()) destination.resize(source.size());
    double a = rotation;
    // The wrap below steps by whole turns: an infinite angle has no place on the circle,
    // and a huge one is brought near first so the steps can move it.
    if (std::isinf(a)) a = 0;
    else if (std::fabs(a) > 1e6) a = std::fmod(a, 6.28318531);
    while (a < -3.14159265) a += 6.28318531;
    while (a > 3.14159265) a -= 6.28318531;
    double sine = fastSin(a);
    // The cosine is the sine a quarter turn further on. That step can leave the range, so it is
    // wrapped again: 3 becomes about 4.571, then -1.712.
    a += 1.57079632;
    if (a > 3.14159265) a -= 6.28318531;
    double cosine = fastSin(a);
    for (std::size_t i = 0; i < source.size(); ++i) {
        // The y line still reads p.x after the destination's x is written, so source and
        // destination must be different polygons.
        const Vertex& p = source[i];
        destination[i].x = cosine * scaleX * p.x + sine * scaleY * p.y;
        destination[i].y = -sine * scaleX * p.x + cosine * scaleY * p.y;
    }
}

bool ShapeContact::test(const Polygon& pointsA, double xA, double yA, double scaleXA, double scaleYA,
                        double rotationA, const Polygon& pointsB, double xB, double yB, double scaleXB,
                        double scaleYB, double rotationB) {
    fillPool(ProjectedA);
    fillPool(ProjectedB);
    if (pointsA.empty() || pointsB.empty()) return false;
    project(ProjectedA, pointsA, scaleXA, scaleYA, rotationA);
    project(ProjectedB, pointsB, scaleXB, scaleYB, rotationB);
    // The pools can be longer than the polygons and keep old vertices past the end, so the counts
    // must come from the source lists.
    std::size_t nA = pointsA.size(), nB = pointsB.size();
    if (separated(ProjectedA, nA, ProjectedA, nA, xA, yA, ProjectedB, nB, xB, yB)) return false;
    if (separated(ProjectedB, nB, ProjectedA, nA, xA, yA, ProjectedB, nB, xB, yB)) return false;
    return true;
}

CORE_REGISTER(ShapeContact) {}

}  // namespace qor::tools
