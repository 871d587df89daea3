#pragma once
// Every static of the program that holds state (singletons, registries of fonts, sounds and
// sheets, caches, counters, definition tables) puts itself back to its start through one
// call, runAll(), which every test makes first. Each owner registers its own reset in its
// .cpp, next to the static it resets:
//
//     CORE_RESET(Fonts::reset);                              // a static function
//     CORE_RESET([] { Quotes::table.clear(); });             // or a lambda without captures
//     CORE_RESET_PHASE(Configuration, Config::reset);        // where the order matters
//
// so a new static is reset without any edit elsewhere. Resets run phase by phase; within a
// phase the order is unspecified, so a reset that depends on another says so by its phase.

#include <cstddef>

namespace core {

class StaticReset {
public:
    enum class Phase {
        // First: releasing the machine's scenes lets go of most of what the registries hold.
        Scenes,
        // Next: the configuration, which later resets read (window size, default font).
        Configuration,
        // Every other static; none of them may depend on another of this phase.
        Statics,
        // Last: the plain random generator, so whatever another reset draws, it ends fresh.
        Random,
    };
    static constexpr std::size_t kPhases = 4;

    using Action = void (*)();

    StaticReset() = delete;

    // Called from a static initialiser (through the macros); returns true so it can
    // initialise a static.
    static bool add(Phase phase, Action action);
    // Runs every registered reset, phase by phase.
    static void runAll();
};

}  // namespace core

#define CORE_RESET_JOIN2(a, b) a##b
#define CORE_RESET_JOIN(a, b) CORE_RESET_JOIN2(a, b)

// In a source file, at namespace scope: registers a reset of the given phase (a name of
// StaticReset::Phase). The action is a function or a lambda without captures; it may
// contain commas.
#define CORE_RESET_PHASE(PHASE, ...)                                                             \
    [[maybe_unused]] static const bool CORE_RESET_JOIN(coreResetRegistered_, __COUNTER__) = \
        ::core::StaticReset::add(::core::StaticReset::Phase::PHASE, __VA_ARGS__)

// A reset that depends on no other (all but a few): the Statics phase.
#define CORE_RESET(...) CORE_RESET_PHASE(Statics, __VA_ARGS__)
