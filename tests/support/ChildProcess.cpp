#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace support {

namespace {

// The child's status when its set-up failed; any other non-zero status is a failed part.
constexpr int kNotSetUp = 77;

}  // namespace

bool ChildProcess::run(const std::function<bool()>& setUp, const std::function<void()>& part) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (!setUp()) ::_exit(kNotSetUp);
        part();
        std::fflush(stdout);
        std::fflush(stderr);
        // Ends without the test program's own ending (no second report, no leak check of
        // what the parent still holds).
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno == EINTR) continue;
        ADD_FAILURE() << "the child process could not be waited for: " << std::strerror(errno);
        return true;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotSetUp) return false;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the part run in a child process failed (its failures are printed above), status " << status;
    return true;
}

}  // namespace support
