#include "Noise.h"

#include <cmath>

double Noise::hash(int x, int y, int z) const {
    std::uint32_t h = seed_ * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<double>(h) / 2147483647.5 - 1.0;
}

double Noise::value(double x, double y, double z) const {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y)), iz = static_cast<int>(std::floor(z));
    double fx = x - ix, fy = y - iy, fz = z - iz;
    auto smooth = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    double sx = smooth(fx), sy = smooth(fy), sz = smooth(fz);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    double c[2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            c[dz][dy] = lerp(hash(ix, iy + dy, iz + dz), hash(ix + 1, iy + dy, iz + dz), sx);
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
