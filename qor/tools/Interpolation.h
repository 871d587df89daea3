#pragma once
// Clamping, stepping toward a target, angle arithmetic in degrees, easing curves, inverse
// interpolation and colour blending. Pure functions: no state, no chance. The variants
// ending in Lock clamp t to 0..1 first.

#include <cstdint>
#include <memory>

#include "core/Object.h"

namespace qor::tools {

class Point;

class Interpolation : public core::Object {
public:
    CORE_CLASS(Interpolation, "qor.tools.Interpolation", core::Object)

    static int lockValueInt(int value, int min, int max);
    // The lower bound is tested first; a NaN value comes back unchanged.
    static double lockValue(double value, double min, double max);
    static double abs(double x);
    static double sgn(double x);

    static double tendTowards(double value, double target, double step);
    static std::shared_ptr<Point> tendTowardsVector(double x, double y, double targetX, double targetY, double step);

    static double directionToAngle(double angle, double target);
    static double distanceToAngle(double angle, double target);
    static double tendTowardsAngle(double angle, double target, double step);
    static double flipAngleLeft(double angle) { return angle - 360; }
    static double flipAngleRight(double angle) { return angle + 360; }
    // The target moved by whole turns to within 181 degrees of the angle.
    static double wrapTarget(double angle, double target);

    static double linearInterpolate(double a, double b, double t) { return a + (b - a) * t; }
    static double squareInterpolate(double a, double b, double t) { return a + (b - a) * (t * t); }
    static double sqrtInterpolate(double a, double b, double t);
    static double squareSquareInterpolate(double a, double b, double t);  // ease in and out
    static double dampenInterpolate(double a, double b, double t);        // overshoots and settles
    static double linearInterpolateLock(double a, double b, double t) { return linearInterpolate(a, b, lock01(t)); }
    static double squareInterpolateLock(double a, double b, double t) { return squareInterpolate(a, b, lock01(t)); }
    static double sqrtInterpolateLock(double a, double b, double t) { return sqrtInterpolate(a, b, lock01(t)); }
    static double squareSquareInterpolateLock(double a, double b, double t) {
        return squareSquareInterpolate(a, b, lock01(t));
    }
    static double dampenInterpolateLock(double a, double b, double t) { return dampenInterpolate(a, b, lock01(t)); }

    static double fromTo(double value, double from, double to) { return (value - from) / (to - from); }
    static double fromToLock(double value, double from, double to) { return lock01(fromTo(value, from, to)); }
    static int fromToInt(double value, double from, double to);

    // Each 0xAARRGGBB channel blended on its own, truncated at the channel's bit position.
    static std::uint32_t fromColourToColour(std::uint32_t colour1, std::uint32_t colour2, double t);

private:
    static double lock01(double t) { return lockValue(t, 0, 1); }
};

}  // namespace qor::tools
