#pragma once
// The one plain random generator of the game: each draw is an integer from 0 to 32767
// inclusive divided by 32767, so both 0 and 1 can come out. Seeded from the clock by
// default, by --seed, or by a test; a test can also script the exact draws.

#include <cstdint>
#include <functional>
#include <vector>

namespace core {

class PlainRandom {
public:
    static double next();          // one draw, 0 to 1 inclusive
    static int nextInteger();      // the integer behind a draw, 0 to 32767
    static void seed(std::uint32_t seed);
    static void seedFromClock();
    // The draws come from this list, in order, until it runs out; then from the generator.
    static void script(std::vector<double> draws);
    static void reset();           // clock seed, no script
};

}  // namespace core
