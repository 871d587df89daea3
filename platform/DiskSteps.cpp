#include "platform/DiskSteps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/StaticReset.h"

namespace platform {

namespace {

DiskSteps::Fault& fault() {
    static DiskSteps::Fault f;
    return f;
}

// True when the step may run; else errno holds the error it fails with.
bool mayRun(DiskSteps::Step step, const char* path) {
    const DiskSteps::Fault& f = fault();
    if (!f) return true;
    const int error = f(step, path);
    if (error == 0) return true;
    errno = error;
    return false;
}

void forgetFault() { fault() = nullptr; }

}  // namespace

CORE_RESET(forgetFault);

void DiskSteps::setFault(Fault f) { fault() = std::move(f); }

const char* DiskSteps::name(Step step) {
    static const char* const names[] = {"create", "write", "sync", "rename", "link", "remove", "lock"};
    return names[static_cast<int>(step)];
}

int DiskSteps::create(const char* path, int flags, mode_t mode) {
    if (!mayRun(Step::Create, path)) return -1;
    return ::open(path, flags | O_CREAT | O_CLOEXEC, mode);
}

ssize_t DiskSteps::write(int fd, const void* data, size_t size, const char* path) {
    if (!mayRun(Step::Write, path)) return -1;
    return ::write(fd, data, size);
}

int DiskSteps::sync(int fd, const char* path) {
    if (!mayRun(Step::Sync, path)) return -1;
    return ::fsync(fd);
}

int DiskSteps::rename(const char* from, const char* to) {
    if (!mayRun(Step::Rename, to)) return -1;
    return ::rename(from, to);
}

int DiskSteps::renameNoReplace(const char* from, const char* to) {
    if (!mayRun(Step::Rename, to)) return -1;
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system that cannot rename without replacing: a second name, then the first
    // one goes, which a name taken meanwhile makes fail instead of replacing it.
    if (::link(from, to) != 0) return -1;
    return ::unlink(from);
}

int DiskSteps::link(const char* from, const char* to) {
    if (!mayRun(Step::Link, to)) return -1;
    return ::link(from, to);
}

int DiskSteps::remove(const char* path) {
    if (!mayRun(Step::Remove, path)) return -1;
    return ::unlink(path);
}

int DiskSteps::lock(int fd, const char* path) {
    if (!mayRun(Step::Lock, path)) return -1;
    return ::flock(fd, LOCK_EX | LOCK_NB);
}

}  // namespace platform
