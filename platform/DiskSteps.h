#pragma once
// Every step by which the game changes the disk (making a file, writing it, syncing it,
// renaming, linking and removing) and takes the save folder's lock goes through here. A test can make any of them fail as a
// full or broken disk would, or stop the program at any of them as a kill would, and so
// check that no step, wherever the program stops or fails, loses a saved game. Each returns
// what its system call returns, with errno set when it fails.

#include <sys/types.h>

#include <functional>
#include <string_view>

namespace platform {

class DiskSteps {
public:
    enum class Step { Create, Write, Sync, Rename, Link, Remove, Lock };

    // Asked before each step with the step and its path (the target of a rename or a link);
    // 0 lets the step run, an errno makes it fail with that error. It may throw, to end
    // everything there as a kill would: nothing after it runs, not even a clean-up.
    using Fault = std::function<int(Step, std::string_view path)>;
    static void setFault(Fault fault);  // none: every step runs
    static const char* name(Step step);

    static int create(const char* path, int flags, mode_t mode);  // open(2) with O_CREAT among the flags
    static ssize_t write(int fd, const void* data, size_t size, const char* path);
    static int sync(int fd, const char* path);
    static int rename(const char* from, const char* to);
    // Fails with EEXIST when `to` exists, where rename would replace it.
    static int renameNoReplace(const char* from, const char* to);
    static int link(const char* from, const char* to);
    static int remove(const char* path);
    // An exclusive lock of the open file or folder, not waiting: EWOULDBLOCK when another
    // program holds it; ENOLCK, EOPNOTSUPP or EINVAL where the file system takes no locks.
    static int lock(int fd, const char* path);
};

}  // namespace platform
