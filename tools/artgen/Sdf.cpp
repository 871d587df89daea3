/*
 * Measures how far a point lies from a shape's edge, so painters can fill, round and combine
 * shapes by comparing numbers. Polyline and polygon are built on segment.
 */
#include "Sdf.h"

#include <algorithm>
#include <cmath>

double Sdf::circle(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) - r; }

double Sdf::ellipse(double x, double y, double cx, double cy, double rx, double ry) {
    double nx = (x - cx) / rx, ny = (y - cy) / ry;
    double k = std::hypot(nx, ny);
    // At the centre the gradient is zero and the formula below would divide zero by zero.
    if (k == 0) return -std::min(rx, ry);
    // First-order distance: the field k - 1 over the length of its gradient.
    return (k - 1) * k / std::hypot(nx / rx, ny / ry);
}

// Measures to a box shrunk by radius, then takes radius off, which rounds the corners without
// growing the sides.
double Sdf::box(double x, double y, double cx, double cy, double hw, double hh, double radius) {
    double dx = std::fabs(x - cx) - (hw - radius), dy = std::fabs(y - cy) - (hh - radius);
    double outside = std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
    return outside + std::min(std::max(dx, dy), 0.0) - radius;
}

double Sdf::chamferBox(double x, double y, double cx, double cy, double hw, double hh, double cut) {
    double dx = std::fabs(x - cx), dy = std::fabs(y - cy);
    double straight = std::max(dx - hw, dy - hh);
    // The cut line meets each side cut pixels from the corner.
    double diagonal = (dx + dy - (hw + hh - cut)) / std::sqrt(2.0);
    return std::max(straight, diagonal);
}

double Sdf::segment(double x, double y, Point2 a, Point2 b, double halfWidth) {
    double vx = b.x - a.x, vy = b.y - a.y, wx = x - a.x, wy = y - a.y;
    double len2 = vx * vx + vy * vy;
    // A segment of no length becomes a circle round a.
    double t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(wx - vx * t, wy - vy * t) - halfWidth;
}

double Sdf::polyline(double x, double y, const std::vector<Point2>& points, double halfWidth) {
    double best = 1e30;
    for (std::size_t i = 1; i < points.size(); ++i) best = std::min(best, segment(x, y, points[i - 1], points[i], halfWidth));
    return best;
}

double Sdf::polygon(double x, double y, const std::vector<Point2>& p) {
    double best = 1e30;
    bool inside = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        best = std::min(best, segment(x, y, p[j], p[i], 0));
        // A ray crossing flips inside. The first test fails for level edges, so the division never
        // meets a zero height.
        if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            inside = !inside;
    }
    return inside ? -best : best;
}
