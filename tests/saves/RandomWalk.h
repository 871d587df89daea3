#pragma once
// Random walks over the saved games: each next step drawn from those that fit the moment
// (the game running or not, the captains it holds, the files in the folder), and walks that
// broke a rule cut down to the steps that still break it, for a person to read and to keep.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "WalkStep.h"

namespace saves {

class SaveWalker;

class RandomWalk {
public:
    explicit RandomWalk(std::uint64_t seed) : random_(seed) {}

    WalkStep next(const SaveWalker& walker);

    // The result of playing a walk in a fresh folder: the steps played, and what broke a
    // rule at the last of them ("" when none did).
    struct Outcome {
        std::vector<WalkStep> steps;
        std::string broken;
    };
    using Player = std::function<Outcome(const std::vector<WalkStep>&)>;
    // Leaves out one step after another as long as the walk still breaks a rule.
    static std::vector<WalkStep> shortest(std::vector<WalkStep> steps, const Player& play);

private:
    WalkStep gameStep(const SaveWalker& walker);
    WalkStep playerStep(const SaveWalker& walker);
    // What another program does to the files, the game running or not: times, rewrites, the
    // lock file and the locks.
    WalkStep otherProgram();
    std::string any(const std::vector<std::string>& names);
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    std::mt19937_64 random_;
    int captains_ = 0;  // names given so far
};

}  // namespace saves
