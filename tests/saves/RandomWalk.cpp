#include "RandomWalk.h"

#include <algorithm>

#include "SaveWalker.h"
#include "base/SavedData.h"
#include "menu/SelectProfileMenu.h"
#include "platform/FolderLock.h"

namespace saves {

namespace {

const std::vector<std::string> kErrors = {"EIO", "ENOSPC", "EBUSY", "EACCES", "EROFS"};
// How a file system without locks refuses them.
const std::vector<std::string> kLockErrors = {"ENOLCK", "EOPNOTSUPP", "EINVAL"};
// What a player (or a run with sudo) does to the lock file: it cannot be opened after each
// but the last.
const std::vector<std::string> kLockFileActs = {"lock", "folder", "dangle", "remove", "unlock"};

// What a player does to the files between runs, each with its weight: damage and the right
// to read come and go more often than whole files do.
struct PlayerAct {
    const char* verb;
    int weight;
    bool placed;  // takes a number that places the damage
};
const PlayerAct kPlayerActs[] = {
    {"remove", 8, false}, {"truncate", 10, true}, {"corrupt", 10, true}, {"append", 8, true},  {"lock", 10, false},
    {"unlock", 14, false}, {"folder", 4, false},  {"dangle", 4, false},  {"replace", 6, false}, {"touch", 4, false},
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
    if (roll < 60 && count > 0) return {"play", {any(captains)}};
    if (roll < 68 && count > 0) return {"delete", {any(captains)}};
    if (roll < 102) return {"save", {}};
    if (roll < 124) return {"save-kill", {std::to_string(1 + below(kStepsOfASave))}};
    if (roll < 146) return {"save-fail", {std::to_string(1 + below(kStepsOfASave)), any(kErrors)}};
    if (roll < 148) return {"second", {"c" + std::to_string(++captains_)}};
    if (roll < 160) return {walker.diskFull() ? "room" : "full", {}};
    // Another program at the files while the game runs.
    if (roll < 180) return otherProgram();
    return {"quit", {}};
}

WalkStep RandomWalk::otherProgram() {
    const std::string generation = any({base::SavedData::FILE_NAME, base::SavedData::PREVIOUS_FILE_NAME});
    const int roll = below(20);
    if (roll < 6) return {"touch", {generation}};
    // Only the file the game plays: a captain written into the save before it by another
    // hand was never the game's, and a start that plays the file need not list him.
    if (roll < 12) return {"rewrite", {base::SavedData::FILE_NAME, "c" + std::to_string(++captains_)}};
    if (roll < 17) return {any(kLockFileActs), {platform::FolderLock::FILE_NAME}};
    if (roll < 19) return {"nolock", {any(kLockErrors)}};
    return {"lockable", {}};
}

WalkStep RandomWalk::playerStep(const SaveWalker& walker) {
    const int roll = below(100);
    if (roll < 36) return {"start", {}};
    if (roll < 42) return {"start-kill", {std::to_string(1 + below(kStepsOfASave))}};
    if (roll < 48) return {"start-fail", {std::to_string(1 + below(kStepsOfASave)), any(kErrors)}};
    if (roll < 52) return {walker.diskFull() ? "room" : "full", {}};
    if (roll < 58) return otherProgram();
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
