#pragma once
// Plays a walk's steps on the game's own save path (base::SavedData over platform::Files, in
// a folder of its own), stopping or failing the disk's steps where a step says so, and checks
// the oracle's rules after every step. A step that does not fit the moment (play while the
// game is stopped, a file that is not there) does nothing, so any walk, cut short or with
// steps left out, can be played.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CopyStarter.h"
#include "SaveOracle.h"
#include "WalkStep.h"

namespace base {
class SavedData;
}

namespace saves {

class SaveWalker {
public:
    SaveWalker(std::string folder, CopyStarter& copies);
    ~SaveWalker();

    // Plays the step; what broke a rule, or "".
    std::string play(const WalkStep& step);

    bool running() const { return data_ != nullptr; }
    bool diskFull() const { return full_; }
    // The captains of the running game, by name.
    std::vector<std::string> captains() const;
    // The files in the folder that the player may act on.
    std::vector<std::string> files() const;

private:
    std::string playStep(const WalkStep& step);
    std::string gameStep(const WalkStep& step);
    std::string playerStep(const WalkStep& step);
    std::string start();
    // A save as the game makes it, with the oracle's checks of what it says.
    std::string save();
    void harm(const WalkStep& step);
    void rewrite(const std::filesystem::path& path, const std::string& captain);
    // The program ends there, as a kill ends it: nothing of its memory is left.
    void killed();
    void addCaptain(base::SavedData& data, const std::string& name);
    Captains inGame() const;
    std::vector<std::string> listed() const;

    std::string folder_;
    CopyStarter& copies_;
    SaveOracle oracle_;
    std::shared_ptr<base::SavedData> data_;
    int point_ = 0;     // the last point of play given
    bool full_ = false;
    int lockError_ = 0;  // every lock fails with it (0: locks work)
    // The disk step to stop at or fail (counted from 1 from the step's start; 0: none).
    int stopAt_ = 0;
    int failAt_ = 0;
    int failWith_ = 0;
    int stepsSeen_ = 0;
};

}  // namespace saves
