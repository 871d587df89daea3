#include "RandomWalk.h"

#include <algorithm>

#include "SaveWalker.h"
#include "base/SavedData.h"
#include "menu/SelectProfileMenu.h"

namespace saves {

namespace {

const std::vector<std::string> kErrors = {"EIO", "ENOSPC", "EBUSY", "EACCES", "EROFS"};

// What a player does to the files between runs, each with its weight: damage and the right
// to read come and go more often than whole files do.
struct PlayerAct {
    const char* verb;
    int weight;
    bool placed;  // takes a number that places the damage
};
const PlayerAct kPlayerActs[] = {
    {"remove", 8, false}, {"truncate", 10, true}, {"corrupt", 10, true}, {"append", 8, true},  {"lock", 10, false},
    {"unlock", 14, false}, {"folder", 4, false},  {"dangle", 4, false},  {"replace", 6, false},
};

// A disk step to stop or fail at: the few steps of a save or of a start.
constexpr int kStepsOfASave = 12;

}  // namespace

WalkStep RandomWalk::next(const SaveWalker& walker) {
    return walker.running() ? gameStep(walker) : playerStep(walker);
}

WalkStep RandomWalk::gameStep(const SaveWalker& walker) {
    const std::vector<std::string> captains = walker.captains();
    const auto count = static_cast<int>(captains.size());
    // Out of 200: a second copy costs a process of its own, and comes one step in a hundred.
    const int roll = below(200);
    if (roll < 20 && count < menu::SelectProfileMenu::MAX_PROFILES) return {"new", {"c" + std::to_string(++captains_)}};
    if (roll < 68 && count > 0) return {"play", {any(captains)}};
    if (roll < 76 && count > 0) return {"delete", {any(captains)}};
    if (roll < 112) return {"save", {}};
    if (roll < 136) return {"save-kill", {std::to_string(1 + below(kStepsOfASave))}};
    if (roll < 160) return {"save-fail", {std::to_string(1 + below(kStepsOfASave)), any(kErrors)}};
    if (roll < 162) return {"second", {"c" + std::to_string(++captains_)}};
    if (roll < 176) return {walker.diskFull() ? "room" : "full", {}};
    return {"quit", {}};
}

WalkStep RandomWalk::playerStep(const SaveWalker& walker) {
    const int roll = below(100);
    if (roll < 36) return {"start", {}};
    if (roll < 42) return {"start-kill", {std::to_string(1 + below(kStepsOfASave))}};
    if (roll < 48) return {"start-fail", {std::to_string(1 + below(kStepsOfASave)), any(kErrors)}};
    if (roll < 52) return {walker.diskFull() ? "room" : "full", {}};
    std::vector<std::string> files = walker.files();
    for (const char* name : {base::SavedData::FILE_NAME, base::SavedData::PREVIOUS_FILE_NAME})
        if (std::find(files.begin(), files.end(), name) == files.end()) files.push_back(name);
    int total = 0;
    for (const PlayerAct& act : kPlayerActs) total += act.weight;
    int pick = below(total);
    for (const PlayerAct& act : kPlayerActs) {
        if ((pick -= act.weight) >= 0) continue;
        WalkStep step{act.verb, {any(files)}};
        if (act.placed) step.args.push_back(std::to_string(below(1 << 20)));
        return step;
    }
    return {"start", {}};
}

std::string RandomWalk::any(const std::vector<std::string>& names) {
    return names[static_cast<std::size_t>(below(static_cast<int>(names.size())))];
}

std::vector<WalkStep> RandomWalk::shortest(std::vector<WalkStep> steps, const Player& play) {
    for (std::size_t i = steps.size(); i-- > 0;) {
        std::vector<WalkStep> fewer = steps;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        Outcome outcome = play(fewer);
        if (!outcome.broken.empty()) steps = std::move(outcome.steps);
        if (i > steps.size()) i = steps.size();
    }
    return steps;
}

}  // namespace saves
