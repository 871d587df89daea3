#pragma once
// Signed distances (pixels; negative inside) of the shapes artgen draws.

#include <vector>

struct Point2 {
    double x = 0, y = 0;
};

class Sdf {
public:
    static double circle(double x, double y, double cx, double cy, double r);
    static double ellipse(double x, double y, double cx, double cy, double rx, double ry);  // approximate
    static double box(double x, double y, double cx, double cy, double hw, double hh, double radius = 0);
    // A box with its corners cut at 45 degrees by cut pixels: the interface's frame shape.
    static double chamferBox(double x, double y, double cx, double cy, double hw, double hh, double cut);
    static double segment(double x, double y, Point2 a, Point2 b, double halfWidth);
    static double polyline(double x, double y, const std::vector<Point2>& points, double halfWidth);
    static double polygon(double x, double y, const std::vector<Point2>& points);
    static double ring(double distance, double halfWidth) { return (distance < 0 ? -distance : distance) - halfWidth; }
};
