#pragma once
// A program the test starts and always ends: it dies with the test process (even when
// the test is killed on a timeout), and the destructor kills whatever is still running.

#include <sys/types.h>

#include <string>
#include <vector>

namespace window {

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Starts program (looked up in PATH) with args, the environment plus extra ("NAME=value"),
    // its output to logPath (none: the test's own). keepFd stays open in the child (-1: none).
    // False when it cannot start.
    bool start(const std::string& program, const std::vector<std::string>& args,
               const std::vector<std::string>& extra, const std::string& logPath = "", int keepFd = -1);
    bool running();
    // Asks it to stop (SIGTERM) and waits up to seconds, then kills it. Its exit status, or
    // -1 when it had to be killed or died of a signal.
    int stop(double seconds);

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

// Whether an executable of that name is on the PATH.
bool onPath(const std::string& program);

}  // namespace window
