#pragma once
// Runs part of a test in a child process, for what must not reach the test's own process:
// giving up root, a mount of its own, a limit on the size of files. The child prints the
// part's failures as they happen, and they fail the test.

#include <functional>

namespace support {

class ChildProcess {
public:
    // `setUp` runs first in the child; when it says false the child ends without running
    // `part`. False when the child could not be made or set up (the caller skips).
    static bool run(const std::function<bool()>& setUp, const std::function<void()>& part);
};

}  // namespace support
