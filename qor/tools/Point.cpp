/*
 * Vector arithmetic for the 2D point. The in-place operations change x and y and hand back the
 * same object for chaining, while interpolate, polar and normal build a new one through create.
 * distance is the root of distanceSquared, and the pair searches compare squared distances, which
 * gives the same order without a root. The registration at the end makes x and y the saved fields
 * and offers the length and the shared origin by name.
 */
#include "qor/tools/Point.h"

#include <cmath>

#include "core/Number.h"
#include "core/StaticReset.h"

namespace qor::tools {

std::shared_ptr<Point> Point::ZERO = Point::create();
CORE_RESET(Point::reset);

std::string Point::toString() const { return std::string("(").append(core::numberToText(x)).append(", ").append(core::numberToText(y)).append(")"); }

double Point::getLength() const { return std::sqrt(x * x + y * y); }

Point& Point::zero() { return setValues(0, 0); }

Point& Point::scale(double factor) {
    x *= factor;
    y *= factor;
    return *this;
}

Point& Point::normalize(double length) {
    // The factor is fixed before either coordinate changes, so both get the same one: (3, 4) with
    // a length of 10 gives f = 2 and becomes (6, 8).
    double f = length / std::sqrt(x * x + y * y);
    x *= f;
    y *= f;
    return *this;
}

Point& Point::offset(double dx, double dy) {
    x += dx;
    y += dy;
    return *this;
}

Point& Point::offsetPoint(const Point& p) { return offset(p.x, p.y); }
Point& Point::set(const Point& p) { return setValues(p.x, p.y); }

Point& Point::setValues(double px, double py) {
    x = px;
    y = py;
    return *this;
}

double Point::distance(const Point& a, const Point& b) { return std::sqrt(distanceSquared(a, b)); }

double Point::distanceSquared(const Point& a, const Point& b) {
    double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

std::shared_ptr<Point> Point::interpolate(const Point& a, const Point& b, double t) {
    double dx = (b.x - a.x) * t, dy = (b.y - a.y) * t;
    return create(dx + a.x, dy + a.y);
}

Point& Point::interpolateInPlace(const Point& a, const Point& b, double t, Point& out) {
    // Both results are ready before out is written; writing out.x first would spoil the y step
    // when out is a or b.
    double nx = a.x + (b.x - a.x) * t;
    double ny = a.y + (b.y - a.y) * t;
    return out.setValues(nx, ny);
}

std::shared_ptr<Point> Point::polar(double length, double angleRadians) {
    return create(length * std::cos(angleRadians), length * std::sin(angleRadians));
}

std::shared_ptr<Point> Point::normal(const Point& a, const Point& b) {
    // From (0, 0) to (3, 4) this gives (4, -3), and f = 0.2 makes it (0.8, -0.6). The two points
    // must differ, since their distance is the divisor below.
    double nx = b.y - a.y, ny = -(b.x - a.x);
    double f = 1 / std::sqrt(nx * nx + ny * ny);
    return create(nx * f, ny * f);
}

namespace {

// Visits every ordered pair of distinct objects; `better` decides whether a squared
// distance beats the best so far.
template <class Better>
Point::List searchPairs(const Point::List& points, double best, Better better) {
    if (points.size() <= 2) return points;
    Point::List pair{nullptr, nullptr};
    for (const auto& a : points) {
        for (const auto& b : points) {
            // Compares the pointers, not the coordinates, so two separate points at the same place
            // still form a pair, with distance 0.
            if (a == b) continue;
            double s = Point::distanceSquared(*a, *b);
            // The strict comparisons passed in keep the first pair found on a tie, and (a, b) is
            // visited before (b, a), which puts the lower index first.
            if (better(s, best)) {
                best = s;
                pair[0] = a;
                pair[1] = b;
            }
        }
    }
    return pair;
}

}  // namespace

Point::List Point::greatestPair(const List& points) {
    return searchPairs(points, 0.0, [](double s, double best) { return best < s; });
}

Point::List Point::smallestPair(const List& points) {
    // Pairs 2^27 squared units apart or more never win.
    return searchPairs(points, 134217728.0, [](double s, double best) { return s < best; });
}

bool Point::parallel(const Point& a1, const Point& a2, const Point& b1, const Point& b2) {
    double dxA = a2.x - a1.x, dxB = b2.x - b1.x;
    // Vertical segments have no slope to divide out, so they are settled before the exact slope
    // comparison.
    if (dxA == 0 && dxB == 0) return true;
    if (dxA != 0 && dxB != 0) return (a2.y - a1.y) / dxA == (b2.y - b1.y) / dxB;
    return false;
}

bool Point::collinear(const Point& a, const Point& b, const Point& c) {
    if (a.y == 0 && b.y == 0 && c.y == 0) return true;
    if (a.y == 0 || b.y == 0 || c.y == 0) return false;
    // Each slope is taken from the origin: (1, 2), (2, 4) and (3, 6) all give 2 and pass.
    double sa = a.y / a.x, sb = b.y / b.x, sc = c.y / c.x;
    return std::abs(sa - sb) < 0.001 && std::abs(sb - sc) < 0.001;
}

bool Point::tolerantEquality(double a, double b) { return std::abs(a - b) < 0.001; }

void Point::resize(Point& p1, Point& p2, double amount) {
    double d = distance(p1, p2);
    double mx = p1.x + (p2.x - p1.x) * 0.5;
    double my = p1.y + (p2.y - p1.y) * 0.5;
    double vx = p2.x - p1.x, vy = p2.y - p1.y;
    // Half the new distance. Ends (0, 0) and (10, 0) with an amount of 4 give h = 3 and f = 0.3,
    // so they move to (2, 0) and (8, 0) around the midpoint (5, 0). A negative amount pushes them
    // apart.
    double h = d * 0.5 - amount * 0.5;
    double f = h / std::sqrt(vx * vx + vy * vy);
    vx *= f;
    vy *= f;
    p2.setValues(mx + vx, my + vy);
    p1.setValues(mx - vx, my - vy);
}

CORE_REGISTER(Point) {
    // "length" reads the computed length; writing it changes nothing.
    b.property("length", +[](const Point& p) { return p.getLength(); }, +[](Point&, double) {});
    b.saved("x", &Point::x).saved("y", &Point::y);
    b.staticField("ZERO", &Point::ZERO);
}

}  // namespace qor::tools
