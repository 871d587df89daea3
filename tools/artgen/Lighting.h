#pragma once
// The one light of the game's pictures: from the top left and in front. Every painter that
// shades a solid (hulls, stations, icons, the planets' day side) takes its direction from
// here, so the whole game is lit the same way.

#include <functional>

#include "Rgba.h"

class Lighting {
public:
    // Where the light comes from: left, up (the picture's y grows downwards), and out of the
    // picture towards the viewer. Not normalised.
    static constexpr double dirX = -0.6, dirY = -0.8, dirZ = 1.2;
    static double degrees();  // the light's direction in the picture plane, for the planets

    struct Gradient {
        double x, y;  // unit vector pointing out of the shape
    };
    static Gradient gradient(const std::function<double(double, double)>& shape, double x, double y);

    // A solid plate whose edge rounds over within `radius` pixels of its outline (d is the
    // signed distance there, negative inside): lit by its normal, with a little shine, and a
    // dark rim just inside the edge so parts laid over each other stay apart.
    static Rgba solid(const Rgba& base, Gradient g, double d, double radius, double rimPixels);
};
