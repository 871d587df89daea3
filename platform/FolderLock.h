#pragma once
// The save folder's lock for the run: an advisory lock on a lock file in the folder, taken
// when the saved games are first read and held to the program's end. Two copies of the game
// on one folder would each write the captains it holds, the later save dropping a captain
// the other had just saved; the copy that finds the lock taken is told so and does not save.
// The system lets the lock go when its holder ends, however it ends: the file a killed copy
// leaves behind blocks nothing.

#include <string>

namespace platform {

class FolderLock {
public:
    static constexpr const char* FILE_NAME = "vellumar.lock";

    enum class State {
        Held,   // this run holds it
        Taken,  // another program holds it
        Failed  // its file cannot be made or opened (a folder that cannot be written): `reason`
    };
    struct Outcome {
        State state = State::Failed;
        long holder = 0;  // the process id of the program that holds it, 0 when unknown
        std::string reason;  // Failed: the system's reason
    };

    // Takes the lock of the save folder (Files::saveDir), or says why not. Once held it is
    // held to the end: a later call answers at once.
    static Outcome take();
    static bool held();
    // Lets go of this program's hold (tests; the end of a run played in the same process). A
    // child process made by fork() shares its parent's hold: its release leaves the parent's.
    static void release();
};

}  // namespace platform
