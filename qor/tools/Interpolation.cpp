/*
 * Steps, eases and blends plain numbers; nothing is kept between calls, so calls need no order.
 * The angle functions share one path: wrapTarget first brings the target near the angle by whole
 * turns, after which direction, distance and step are ordinary arithmetic on the two numbers.
 */
#include "qor/tools/Interpolation.h"

#include <cmath>
#include <numbers>

#include "core/Number.h"
#include "qor/tools/Point.h"

namespace qor::tools {

int Interpolation::lockValueInt(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

double Interpolation::lockValue(double value, double min, double max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

double Interpolation::abs(double x) { return std::fabs(x); }

double Interpolation::sgn(double x) {
    if (x < 0) return -1;
    if (x == 0) return 0;
    return 1;
}

double Interpolation::tendTowards(double value, double target, double step) {
    // A step longer than the gap lands on the target instead of passing it: 9 towards 10 by 3
    // gives 10, not 12.
    if (std::fabs(step) > std::fabs(target - value)) return target;
    return value < target ? value + step : value - step;
}

std::shared_ptr<Point> Interpolation::tendTowardsVector(double x, double y, double targetX, double targetY,
                                                        double step) {
    double dx = targetX - x, dy = targetY - y;
    // Squares are compared, which spares a root. A step that reaches the target returns its exact
    // coordinates, free of rounding from the sine and cosine below.
    if ((dx == 0 && dy == 0) || step * step >= dx * dx + dy * dy) return Point::create(targetX, targetY);
    double a = std::atan2(dy, dx);
    return Point::create(x + std::cos(a) * step, y + std::sin(a) * step);
}

double Interpolation::wrapTarget(double angle, double target) {
    // Infinite angles would turn for ever; they stay as they are.
    if (!std::isfinite(angle) || !std::isfinite(target)) return target;
    double d = target - angle;
    // Far beyond any real turn: jump close by whole turns first, then finish as usual.
    if (std::fabs(d) > 360.0 * 1e6) target = angle + std::fmod(d, 360.0);
    // For angle 10 and target 350 the gap of 340 takes one turn off, giving -10. The limit lies
    // above 180 so that a turn taken off a gap just over it leaves about 179, which cannot send
    // the loop back the other way.
    while (std::fabs(target - angle) > 181) {
        double next = target - sgn(target - angle) * 360;
        if (next == target) break;  // too large for a turn to change it
        target = next;
    }
    return target;
}

double Interpolation::directionToAngle(double angle, double target) { return sgn(wrapTarget(angle, target) - angle); }

double Interpolation::distanceToAngle(double angle, double target) {
    return std::fabs(wrapTarget(angle, target) - angle);
}

// The result is not brought back into 0..360: from 10 towards 350 by 5 gives 5, and further steps
// end at -10.
double Interpolation::tendTowardsAngle(double angle, double target, double step) {
    return tendTowards(angle, wrapTarget(angle, target), step);
}

double Interpolation::sqrtInterpolate(double a, double b, double t) { return a + (b - a) * std::sqrt(t); }

double Interpolation::squareSquareInterpolate(double a, double b, double t) {
    // Doubling t splits the curve into two parabolas that meet halfway: t = 0.25 gives 0.125 of
    // the way, t = 0.5 gives 0.5 from the second branch.
    t *= 2;
    if (t < 1) return a + (b - a) * (t * t) / 2;
    double u = t - 2;
    return a + (b - a) * (2 - u * u) / 2;
}

double Interpolation::dampenInterpolate(double a, double b, double t) {
    double s = std::sqrt(t);
    // The squared factor is 0 at t = 1, so the curve ends on b. At t = 0 the sine is about 0.952,
    // which the division by 0.95 brings close to 1, so the curve starts almost at a.
    double f = 1 - std::sin((std::pow(s, 2.5) - 5) * 15 / std::numbers::pi) * ((1 - s) * (1 - s)) / 0.95;
    return a + (b - a) * f;
}

int Interpolation::fromToInt(double value, double from, double to) { return core::toInt32(fromTo(value, from, to)); }

std::uint32_t Interpolation::fromColourToColour(std::uint32_t colour1, std::uint32_t colour2, double t) {
    std::uint32_t out = 0;
    for (std::uint32_t mask : {0xFF000000u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu}) {
        // Doubles let the difference go negative where unsigned subtraction would wrap.
        double p1 = colour1 & mask, p2 = colour2 & mask;
        double d = std::trunc((p2 - p1) * t);
        // The mask drops what a fraction of a higher channel spills into the bits below it.
        out |= static_cast<std::uint32_t>(core::toInt32(p1 + d)) & mask;
    }
    return out;
}

CORE_REGISTER(Interpolation) {}

}  // namespace qor::tools
