/*
 * Starts a program by fork and exec, polls it without blocking and ends it. After a successful
 * start, pid_ is positive until running() or stop() reaps the child and sets it back to -1. From
 * then on both answer from status_ alone, so no signal goes to a pid the system may have reused.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

namespace window {

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((std::filesystem::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// With zero seconds the deadline has passed at once, so SIGKILL follows SIGTERM with practically
// no grace.
ChildProcess::~ChildProcess() { stop(0); }

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extra, const std::string& logPath, int keepFd) {
    // The extra variables replace those of the same name.
    std::vector<std::string> env(extra);
    const auto named = [&](const std::string& var) {
        // The name keeps its '=', so "DISPLAY=:5" gives "DISPLAY=", which does not match
        // "DISPLAYS=1".
        const std::string name = var.substr(0, var.find('=') + 1);
        for (const auto& e : extra)
            if (e.compare(0, name.size(), name) == 0) return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!named(*e)) env.emplace_back(*e);
    // The arrays are built before the fork because allocating in the child of a threaded process
    // can deadlock. They point into program, args and env.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        // Dies with the test, whatever ends it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl() would never trigger the death signal.
        if (getppid() != parent) _exit(127);
        if (!logPath.empty()) {
            const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0) dup2(log, 1), dup2(log, 2);
        }
        for (int fd = 3; fd < 256; ++fd)
            if (fd != keepFd) close(fd);
        execvpe(program.c_str(), argv.data(), envp.data());
        // Reached only when exec fails; start() has already returned true, so this shows as exit
        // status 127.
        _exit(127);
    }
    status_ = -1;
    return true;
}

bool ChildProcess::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // With WNOHANG, waitpid() gives 0 while the child still runs.
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    return false;
}

int ChildProcess::stop(double seconds) {
    if (!running()) return status_;
    kill(pid_, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (!running()) return status_;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    status_ = -1;
    return status_;
}

}  // namespace window
