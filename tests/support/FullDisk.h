#pragma once
// A folder on a disk that can be filled, for what a save on a full disk keeps. The part runs
// in a child process, where the folder is a small memory file system of its own (mounted in
// the child's own mount namespace, so no one else sees it); where no mount is allowed, a
// limit on the size of the files the child writes stands in for the full disk (writes then
// fail with "File too large" instead of "No space left on device").

#include <functional>
#include <string>

namespace support {

class FullDisk {
public:
    // Runs `part` with the folder on such a disk; its failures fail the test. False when no
    // child could be had (the caller skips).
    static bool run(const std::string& folder, const std::function<void(FullDisk&)>& part);

    // From now on no write in the folder finds room.
    void fill();
    // Room again.
    void makeRoom();
    // The system's reason a write gives while the disk is full.
    std::string reason() const;

private:
    bool mountSmallDisk();

    std::string folder_;
    bool mounted_ = false;
};

}  // namespace support
