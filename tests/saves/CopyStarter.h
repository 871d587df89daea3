#pragma once
// Starts second copies of the game for the walks: a copy is a process of its own, made by a
// small process forked before the walks begin. A fork of the walking process itself, grown
// by thousands of walks under the sanitizers, costs ten times as long.

#include <sys/types.h>

#include <string>

namespace saves {

class CopyStarter {
public:
    CopyStarter();
    ~CopyStarter();
    CopyStarter(const CopyStarter&) = delete;
    CopyStarter& operator=(const CopyStarter&) = delete;

    // Runs a copy of the game on the folder, with the disk full or not and locks failing
    // with `lockError` (0: they work): it reads the saved games, makes the captain (at that
    // point of play) and saves; returns once it has ended.
    void run(const std::string& folder, const std::string& captain, int point, bool diskFull, int lockError);

private:
    void serve(int requests, int answers);

    pid_t starter_ = -1;
    int requests_ = -1;  // to the starter
    int answers_ = -1;   // from it
};

}  // namespace saves
