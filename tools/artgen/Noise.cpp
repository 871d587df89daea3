#include "Noise.h"

#include <cmath>

namespace {

constexpr std::uint32_t rotate13(std::uint32_t h) { return (h << 13) | (h >> 19); }

// The hash in its three steps: a lattice point's x, then y, then z and the final mix. A
// cell's eight corners share their x and y steps, worked out once each.
std::uint32_t stepX(std::uint32_t seed, int x) {
    return rotate13((seed * 0x9E3779B1u) ^ (static_cast<std::uint32_t>(x) * 0x85EBCA77u));
}
std::uint32_t stepY(std::uint32_t h, int y) { return rotate13(h ^ (static_cast<std::uint32_t>(y) * 0xC2B2AE3Du)); }
double finish(std::uint32_t h, int z) {
    h ^= static_cast<std::uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<double>(h) / 2147483647.5 - 1.0;
}

// floor(v) as an int, without the library call: the lattice cell of a coordinate.
int cell(double v) {
    const int i = static_cast<int>(v);
    return v < i ? i - 1 : i;
}

}  // namespace

double Noise::hash(int x, int y, int z) const { return finish(stepY(stepX(seed_, x), y), z); }

double Noise::value(double x, double y, double z) const {
    const int ix = cell(x), iy = cell(y), iz = cell(z);
    double fx = x - ix, fy = y - iy, fz = z - iz;
    auto smooth = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    double sx = smooth(fx), sy = smooth(fy), sz = smooth(fz);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    const std::uint32_t x0 = stepX(seed_, ix), x1 = stepX(seed_, ix + 1);
    double c[2][2];
    for (int dy = 0; dy < 2; ++dy) {
        const std::uint32_t h0 = stepY(x0, iy + dy), h1 = stepY(x1, iy + dy);
        for (int dz = 0; dz < 2; ++dz) c[dz][dy] = lerp(finish(h0, iz + dz), finish(h1, iz + dz), sx);
    }
    return lerp(lerp(c[0][0], c[0][1], sy), lerp(c[1][0], c[1][1], sy), sz);
}

double Noise::fbm(double x, double y, double z, int octaves) const {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * value(x, y, z);
        total += amplitude;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
        z = z * 2.03 + 11.7;
        amplitude *= 0.5;
    }
    return sum / total * 1.6;
}
