// Random walks over the saved games: captains made, played and deleted, saves stopped or
// failed at every step that changes the disk, a full disk, a second copy of the game on the
// same folder, and the files removed, damaged, locked or swapped for a folder or a link to
// nothing between runs; after every step the rules of SaveOracle.h must hold. Run as an
// ordinary user, for whom a file of mode 000 cannot be read.
//
// Each run draws walks from a seed of its own (printed; VELLUMAR_SAVE_SEED repeats it) and
// plays VELLUMAR_SAVE_WALKS of them (tools/save-walks plays millions). A walk that breaks a
// rule is cut down to the steps that still break it, printed, and written to
// build/save-walks/: kept in tests/fixtures/save-walks/, it is played in every run after.
// VELLUMAR_WALK_TRACE=1 prints each step and the disk steps the game takes in it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "RandomWalk.h"
#include "SaveWalker.h"
#include "support/OrdinaryUser.h"

namespace fs = std::filesystem;
using saves::RandomWalk;
using saves::WalkStep;

namespace {

constexpr int kWalkLength = 30;
constexpr int kWalksInTheSuite = 1900;

std::uint64_t numberFromEnvironment(const char* name, std::uint64_t otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// A memory file system where there is one: thousands of walks sync their saves to it for
// nothing, not to a disk.
fs::path walksFolder() {
    std::error_code ec;
    const fs::path memory = "/dev/shm";
    const fs::path base = fs::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0 ? memory
                                                                                              : fs::temp_directory_path();
    return base / ("vellumar-walks-" + std::to_string(getpid()));
}

class SaveWalks : public ::testing::Test {
protected:
    fs::path root = walksFolder();
    int folders = 0;
    std::unique_ptr<saves::CopyStarter> copies;  // made in the process the walks run in

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        support::OrdinaryUser::own(root.string());
    }
    void TearDown() override { fs::remove_all(root); }

    // Plays the steps in a fresh folder, with the walk's next steps drawn from `random` once
    // they are played out, up to `length`; stops at the first step that breaks a rule.
    RandomWalk::Outcome play(const std::vector<WalkStep>& steps, RandomWalk* random = nullptr, int length = 0) {
        const fs::path folder = root / std::to_string(++folders);
        fs::create_directories(folder);
        RandomWalk::Outcome outcome;
        {
            saves::SaveWalker walker(folder.string(), *copies);
            for (std::size_t i = 0; outcome.broken.empty(); ++i) {
                WalkStep step;
                if (i < steps.size()) step = steps[i];
                else if (random && static_cast<int>(i) < length) step = random->next(walker);
                else break;
                outcome.broken = walker.play(step);
                outcome.steps.push_back(std::move(step));
            }
        }
        fs::remove_all(folder);
        return outcome;
    }

    // Tells the walk that broke a rule, cut down, and keeps it where the parent can copy it.
    void report(const RandomWalk::Outcome& found, std::uint64_t seed) {
        const auto shortest = RandomWalk::shortest(found.steps, [this](const auto& steps) { return play(steps); });
        const RandomWalk::Outcome again = play(shortest);
        const std::string text = "# walk " + std::to_string(seed) + ": " + again.broken + "\n" + saves::textOf(shortest);
        std::ofstream(root / ("walk-" + std::to_string(seed) + ".txt")) << text;
        ADD_FAILURE() << "a walk broke a rule (seed " << seed << "); cut down to the steps that still break it:\n"
                      << text;
    }
};

}  // namespace

// The suite's walks are played in shares, each share a test of its own that ctest runs beside
// the others: share k of n plays walks k/n to (k+1)/n of them, from the seed it prints.
constexpr int kShares = 5;

class SaveWalkShares : public SaveWalks, public ::testing::WithParamInterface<int> {};

TEST_P(SaveWalkShares, NoRandomWalkLosesACaptain) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::uint64_t seed = numberFromEnvironment("VELLUMAR_SAVE_SEED", static_cast<std::uint64_t>(now.count()));
    const std::uint64_t walks = numberFromEnvironment("VELLUMAR_SAVE_WALKS", kWalksInTheSuite);
    const std::uint64_t first = walks * GetParam() / kShares, end = walks * (GetParam() + 1) / kShares;
    std::printf("save walks: seed %llu, walks %llu to %llu of %llu\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(first), static_cast<unsigned long long>(end),
                static_cast<unsigned long long>(walks));
    const bool ran = support::OrdinaryUser::run([&] {
        copies = std::make_unique<saves::CopyStarter>();
        for (std::uint64_t n = first; n < end; ++n) {
            RandomWalk random(seed + n);
            const auto outcome = play({}, &random, kWalkLength);
            if (outcome.broken.empty()) continue;
            report(outcome, seed + n);
            break;
        }
        copies.reset();
    });
    if (!ran) GTEST_SKIP() << "no ordinary user to run as: a file of mode 000 cannot be shown unreadable to root";
    // The child may not write in the build's folder: the walk is copied there from here.
    for (const auto& entry : fs::directory_iterator(root)) {
        if (!entry.path().filename().string().starts_with("walk-")) continue;
        const fs::path kept = fs::path("build/save-walks") / entry.path().filename();
        fs::create_directories(kept.parent_path());
        fs::copy_file(entry.path(), kept, fs::copy_options::overwrite_existing);
        std::printf("the walk is kept in %s\n", kept.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, SaveWalkShares, ::testing::Range(0, kShares));

TEST_F(SaveWalks, EveryKeptWalkHoldsTheRules) {
    const fs::path kept = fs::path(VELLUMAR_FIXTURES) / "save-walks";
    ASSERT_TRUE(fs::is_directory(kept));
    const bool ran = support::OrdinaryUser::run([&] {
        copies = std::make_unique<saves::CopyStarter>();
        for (const auto& entry : fs::directory_iterator(kept)) {
            SCOPED_TRACE(entry.path().filename().string());
            const auto outcome = play(WalkStep::load(entry.path().string()));
            EXPECT_EQ(outcome.broken, "") << saves::textOf(outcome.steps);
        }
        copies.reset();
    });
    if (!ran) GTEST_SKIP() << "no ordinary user to run as: a file of mode 000 cannot be shown unreadable to root";
}
