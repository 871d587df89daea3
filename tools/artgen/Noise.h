#pragma once
// Seeded 3D value noise and its fractal sum, for planet surfaces, fire and the faint grain
// of panels. Its own hash, not the standard library's, so a seed means the same everywhere.

#include <cstdint>

class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    double value(double x, double y, double z) const;                    // -1 .. 1, smooth
    double fbm(double x, double y, double z, int octaves) const;          // about -1 .. 1
    double hash(int x, int y, int z) const;                               // -1 .. 1

private:
    std::uint32_t seed_;
};
