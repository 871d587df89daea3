#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

namespace support {

namespace {

// The child's status when its set-up failed; any other non-zero status is a failed part.
constexpr int kNotSetUp = 77;

// The results the running test has recorded so far.
int partsSoFar() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? test->result()->total_part_count() : 0;
}

// Whether a result recorded since `first` failed: the child inherits the parent's earlier
// ones, which are not its own.
bool failedSince(int first) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return false;
    for (int i = first; i < test->result()->total_part_count(); ++i)
        if (test->result()->GetTestPartResult(i).failed()) return true;
    return false;
}

}  // namespace

bool ChildProcess::run(const std::function<bool()>& setUp, const std::function<void()>& part) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int before = partsSoFar();
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        if (!setUp()) ::_exit(kNotSetUp);
        // An exception must end the child here: past this point it would run the parent's
        // remaining tests.
        try {
            part();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the part run in a child process threw: " << e.what();
        }
        std::fflush(stdout);
        std::fflush(stderr);
        // Ends without the test program's own ending (no second report, no leak check of
        // what the parent still holds).
        ::_exit(failedSince(before) ? 1 : 0);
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
