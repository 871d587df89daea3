/*
 * Draws repeatable numbers by stepping a 64-bit state and scrambling a copy.
 */
#include "ToolRandom.h"

std::uint64_t ToolRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps 53 bits, which a double holds exactly, so 1.0 stays out.
double ToolRandom::unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double ToolRandom::range(double low, double high) { return low + (high - low) * unit(); }

int ToolRandom::below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
