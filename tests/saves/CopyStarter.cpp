/*
 * Runs each copy of the game in a child of a helper process, which the constructor forks. A
 * request goes to the helper as one line of text through a pipe; the helper forks a child for it,
 * waits for its end and sends back one byte. run blocks on that byte, so copies run one after
 * another.
 */
#include "CopyStarter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "base/SavedData.h"
#include "definitions/character/PlayerDefinition.h"
#include "platform/DiskSteps.h"
#include "platform/Files.h"

namespace saves {

namespace {

// What a copy of the game does: reads the saves as its menu would, makes a captain and saves.
void playACopy(const std::string& folder, const std::string& captain, int point, bool diskFull, int lockError) {
    using platform::DiskSteps;
    // These settings are static, but they change only the child's memory, so the walking process
    // keeps its own.
    platform::Files::setSaveDir(folder);
    // Returning 0 lets a step go ahead. A full disk fails only the write steps, and lock steps
    // depend on lockError alone.
    DiskSteps::setFault([diskFull, lockError](DiskSteps::Step step, std::string_view) {
        if (step == DiskSteps::Step::Lock) return lockError;
        return diskFull && step == DiskSteps::Step::Write ? ENOSPC : 0;
    });
    // Drops saved data inherited through the forks, so that the singleton is made anew for this
    // folder.
    base::SavedData::reset();
    base::SavedData::available = true;
    const auto data = base::SavedData::getSingleton();
    auto profile = definitions::character::PlayerDefinition::create();
    profile->name = captain;
    profile->money = point;
    data->profiles.push_back(profile);
    data->save();
}

}  // namespace

CopyStarter::CopyStarter() {
    int requests[2], answers[2];
    // Without pipes the descriptors stay -1, and run then returns without having started a copy.
    if (::pipe(requests) != 0 || ::pipe(answers) != 0) return;
    // Text still in the buffers would be copied into the child and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    starter_ = ::fork();
    if (starter_ == 0) {
        ::close(requests[1]);
        ::close(answers[0]);
        serve(requests[0], answers[1]);
        ::_exit(0);
    }
    ::close(requests[0]);
    ::close(answers[1]);
    requests_ = requests[1];
    answers_ = answers[0];
}

CopyStarter::~CopyStarter() {
    // Closing the request pipe ends the helper's read loop. It must come before waitpid, which
    // would otherwise wait for ever.
    if (requests_ >= 0) ::close(requests_);
    if (answers_ >= 0) ::close(answers_);
    if (starter_ > 0) ::waitpid(starter_, nullptr, 0);
}

void CopyStarter::serve(int requests, int answers) {
    FILE* in = ::fdopen(requests, "r");
    char* line = nullptr;
    std::size_t size = 0;
    while (in && ::getline(&line, &size, in) > 0) {
        std::istringstream request(line);
        std::string folder, captain;
        int point = 0, full = 0, lockError = 0;
        // Fields are split at white space, so neither the folder nor the captain's name may
        // contain any or be empty.
        request >> folder >> captain >> point >> full >> lockError;
        const pid_t copy = ::fork();
        if (copy == 0) {
            playACopy(folder, captain, point, full != 0, lockError);
            ::_exit(0);
        }
        // Waiting before answering is what lets the caller read the folder as soon as run returns.
        if (copy > 0) ::waitpid(copy, nullptr, 0);
        const char done = 'd';
        if (::write(answers, &done, 1) != 1) break;
    }
    std::free(line);
}

void CopyStarter::run(const std::string& folder, const std::string& captain, int point, bool diskFull, int lockError) {
    const std::string request = folder + " " + captain + " " + std::to_string(point) + " " + (diskFull ? "1" : "0") +
                                " " + std::to_string(lockError) + "\n";
    char done = 0;
    if (::write(requests_, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
        [[maybe_unused]] const ssize_t answered = ::read(answers_, &done, 1);
    }
}

}  // namespace saves
