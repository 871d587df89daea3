/*
 * Gives a folder to "nobody" and runs a test part as that user when the process is root; otherwise
 * own() changes nothing and run() calls the part directly.
 */
#include "support/OrdinaryUser.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "support/ChildProcess.h"

namespace support {

namespace {

const passwd* ordinaryUser() {
    if (::geteuid() != 0) return nullptr;
    return ::getpwnam("nobody");
}

}  // namespace

void OrdinaryUser::own(const std::string& folder) {
    const passwd* user = ordinaryUser();
    if (!user) return;
    namespace fs = std::filesystem;
    ::lchown(folder.c_str(), user->pw_uid, user->pw_gid);
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        ::lchown(it->path().c_str(), user->pw_uid, user->pw_gid);
}

bool OrdinaryUser::run(const std::function<void()>& part) {
    if (::geteuid() != 0) {
        part();
        return true;
    }
    const passwd* user = ordinaryUser();
    if (!user) return false;
    const uid_t uid = user->pw_uid;
    const gid_t gid = user->pw_gid;
    const auto giveUpRoot = [uid, gid] {
        // The order matters: setgroups and setgid need root, so setuid comes last. The geteuid
        // check makes the step fail if the child is still root.
        return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::geteuid() != 0;
    };
    return ChildProcess::run(giveUpRoot, part);
}

}  // namespace support
