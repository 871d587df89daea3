#pragma once
// Plain draws (core::PlainRandom::script) that steer the game's random picks to a known
// outcome.

namespace support {

// The draw that makes qor::tools::Random::randInt(0, n - 1) give k (for n up to 500).
inline double drawForIndex(int k, int n) { return (k + 0.5) / n / 0.999; }

}  // namespace support
