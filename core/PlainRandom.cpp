/*
 * Keeps one process-wide state, an engine, a queue of scripted draws and a seeded flag, behind
 * static calls. A draw takes the front of the script while one is left and otherwise steps the
 * engine, seeded from the clock if nothing seeded it before.
 */
#include "core/PlainRandom.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <random>
#include <unistd.h>

#include "core/RandomAside.h"
#include "core/StaticReset.h"

namespace core {

// Not file-local: RandomAside::Kept, which the program knows by name, keeps a copy of it.
struct PlainRandomState {
    std::mt19937 engine{12345u};
    std::deque<double> scripted;
    bool seeded = false;
};

namespace {

PlainRandomState& state() {
    static PlainRandomState s;
    return s;
}

}  // namespace

int PlainRandom::nextInteger() {
    PlainRandomState& s = state();
    if (!s.seeded) seedFromClock();
    if (!s.scripted.empty()) {
        double d = s.scripted.front();
        s.scripted.pop_front();
        // Turns a scripted fraction back into its integer, to the nearest: 0.5 gives 16383.5,
        // hence 16384.
        return static_cast<int>(std::lround(d * 32767.0));
    }
    return static_cast<int>(s.engine() >> 17);  // the top 15 bits: 0..32767
}

double PlainRandom::next() {
    PlainRandomState& s = state();
    if (!s.scripted.empty()) {
        double d = s.scripted.front();
        s.scripted.pop_front();
        return d;
    }
    return nextInteger() / 32767.0;
}

void PlainRandom::seed(std::uint32_t seed) {
    state().engine.seed(seed);
    state().seeded = true;
}

void PlainRandom::seedFromClock() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The process id changes the upper bits, so processes started at the same tick can still
    // differ.
    seed(static_cast<std::uint32_t>(now) ^ (static_cast<std::uint32_t>(getpid()) << 16));
}

struct RandomAside::Kept {
    PlainRandomState state;
};

// Copies script and seeded flag along with the engine, so scripted draws used up meanwhile come
// back too.
RandomAside::RandomAside() : kept(std::make_unique<Kept>(Kept{state()})) {}

RandomAside::~RandomAside() { state() = std::move(kept->state); }

void PlainRandom::script(std::vector<double> draws) { state().scripted.assign(draws.begin(), draws.end()); }

void PlainRandom::reset() {
    state().scripted.clear();
    seedFromClock();
}
CORE_RESET_PHASE(Random, PlainRandom::reset);

}  // namespace core
