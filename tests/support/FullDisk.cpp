#include "support/FullDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <vector>

#include "support/ChildProcess.h"

namespace support {

namespace {

constexpr const char* kFiller = "filler";

// Maps the user to itself in a new user namespace, so that files keep their owner.
bool mapSelf() {
    const std::string uid = std::to_string(::getuid()), gid = std::to_string(::getgid());
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream uidMap("/proc/self/uid_map");
    uidMap << uid << ' ' << uid << " 1";
    uidMap.close();
    std::ofstream gidMap("/proc/self/gid_map");
    gidMap << gid << ' ' << gid << " 1";
    gidMap.close();
    return uidMap.good() && gidMap.good();
}

}  // namespace

bool FullDisk::run(const std::string& folder, const std::function<void(FullDisk&)>& part) {
    FullDisk disk;
    disk.folder_ = folder;
    const auto setUp = [&disk] {
        // A disk of its own when the child may mount one; else fill() sets the limit on file
        // sizes, which needs no set-up.
        disk.mountSmallDisk();
        return true;
    };
    return ChildProcess::run(setUp, [&] { part(disk); });
}

bool FullDisk::mountSmallDisk() {
    const bool root = ::geteuid() == 0;
    if (::unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (!root && !mapSelf()) return false;
    // Private first: the mount must not reach the namespace the child came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=1m") == 0;
    return mounted_;
}

void FullDisk::fill() {
    if (!mounted_) {
        // Past the limit a write fails with EFBIG and, unless ignored, a signal ends the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return;
    }
    const std::string path = folder_ + "/" + kFiller;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const std::vector<char> block(4096, 'x');
    for (std::size_t size = block.size(); fd >= 0 && size > 0;) {
        if (::write(fd, block.data(), size) < 0) size = errno == ENOSPC ? size / 2 : 0;
    }
    if (fd >= 0) ::close(fd);
}

void FullDisk::makeRoom() {
    if (mounted_) {
        ::unlink((folder_ + "/" + kFiller).c_str());
        return;
    }
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

std::string FullDisk::reason() const { return std::strerror(mounted_ ? ENOSPC : EFBIG); }

}  // namespace support
