#pragma once
// The save folder's lock for the run: advisory locks on the folder itself and on the lock
// file in it, taken when the saved games are first read and held to the program's end. Two
// copies of the game on one folder would each write the captains it holds, the later save
// dropping a captain the other had just saved; the copy that finds the lock taken is told
// so and does not save. The system lets the locks go when their holder ends, however it
// ends: the file a killed copy leaves behind blocks nothing.
//
// The folder cannot be removed under the game as the lock file can, so its lock guards the
// whole run; the lock file's serves earlier builds, which lock only the file, and names the
// holder for a second copy to tell. Either lock held is enough. Where the file system takes
// no locks at all (a network folder), or the lock file cannot be opened and the folder not
// locked, the run saves without the lock: refusing would cost every save of the run, which
// such folders took before the lock.

#include <string>

namespace platform {

class FolderLock {
public:
    static constexpr const char* FILE_NAME = "vellumar.lock";

    enum class State {
        Held,      // this run holds it
        Taken,     // another program holds it
        Unlocked,  // nothing here can be locked (`reason`): the run saves without the lock
        Failed     // the folder itself cannot be made or opened: `reason`
    };
    struct Outcome {
        State state = State::Failed;
        long holder = 0;  // the process id of the program that holds it, 0 when unknown
        std::string reason;  // Unlocked and Failed: why, with the system's reason
    };

    // Takes the lock of the save folder (Files::saveDir), or says why not. Once held it is
    // held to the end, as long as what it holds is still the folder and the file of those
    // names: each later call looks, and takes the lock again of whatever now stands there.
    static Outcome take();
    static bool held();
    // Lets go of this program's hold (tests; the end of a run played in the same process). A
    // child process made by fork() shares its parent's hold: its release leaves the parent's.
    static void release();
};

}  // namespace platform
