#pragma once
// The seeded generator of the content tools (SplitMix64). The standard library's
// distributions are not the same on every library version, so the tools draw their own
// numbers: the same seed gives the same pictures and sounds everywhere.

#include <cstdint>

class ToolRandom {
public:
    explicit ToolRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    double unit();                        // [0, 1)
    double range(double low, double high);  // [low, high)
    int below(int count);                 // 0 .. count - 1; count must be positive

private:
    std::uint64_t state_;
};
