#pragma once
// The engine's 2D point and vector: held by reference, changed in place by the chaining
// operations (which return the same point), copied by the ones that return a new point.
// Saved through its fields "x" and "y".

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::tools {

class Point : public core::Object {
public:
    CORE_CLASS(Point, "qor.tools.Point", core::Object)

    Point() = default;
    Point(double px, double py) : x(px), y(py) {}
    static std::shared_ptr<Point> create(double x = 0, double y = 0) { return std::make_shared<Point>(x, y); }

    // A shared origin, made at start-up; the program reads it only by name.
    static std::shared_ptr<Point> ZERO;
    static void reset() { ZERO = create(); }  // a fresh origin (for tests)

    double x = 0;
    double y = 0;

    std::string toString() const override;  // "(1, 2.5)"

    bool isZero() const { return x == 0 && y == 0; }
    double getLength() const;
    double lengthSquared() const { return x * x + y * y; }
    bool equals(const Point& p) const { return p.x == x && p.y == y; }

    // In place; each returns this point.
    Point& zero();
    Point& scale(double factor);
    Point& normalize(double length);  // a zero vector becomes NaN, NaN
    Point& offset(double dx, double dy);
    Point& offsetPoint(const Point& p);
    Point& set(const Point& p);
    Point& setValues(double px, double py);

    // Each returns a new point.
    std::shared_ptr<Point> add(const Point& p) const { return create(x + p.x, y + p.y); }
    std::shared_ptr<Point> addValues(double dx, double dy) const { return create(x + dx, y + dy); }
    std::shared_ptr<Point> subtract(const Point& p) const { return create(x - p.x, y - p.y); }
    std::shared_ptr<Point> clone() const { return create(x, y); }

    static double distance(const Point& a, const Point& b);
    static double distanceSquared(const Point& a, const Point& b);
    static double dotProduct(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y; }
    static std::shared_ptr<Point> interpolate(const Point& a, const Point& b, double t);
    // Allocates nothing; out may be a or b.
    static Point& interpolateInPlace(const Point& a, const Point& b, double t, Point& out);
    static std::shared_ptr<Point> polar(double length, double angleRadians);
    // The unit vector at right angles to b - a, along (d.y, -d.x).
    static std::shared_ptr<Point> normal(const Point& a, const Point& b);

    using List = std::vector<std::shared_ptr<Point>>;
    // The two points farthest apart / closest together, lower index first; a list of two
    // or fewer comes back as it is, and a search that finds no pair gives two nulls.
    static List greatestPair(const List& points);
    static List smallestPair(const List& points);

    static bool parallel(const Point& a1, const Point& a2, const Point& b1, const Point& b2);
    // Whether the three points lie on one line through the origin (slopes within 0.001).
    static bool collinear(const Point& a, const Point& b, const Point& c);
    static bool tolerantEquality(double a, double b);
    // Moves both ends about the midpoint so that they end up (length - amount) apart.
    static void resize(Point& p1, Point& p2, double amount);
};

}  // namespace qor::tools
