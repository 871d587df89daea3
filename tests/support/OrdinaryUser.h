#pragma once
// Part of a test run as an ordinary user, for what the system lets root do whatever a file's
// mode says (root reads a file of mode 000). Run as root, the part runs in a child process
// that has given up root for the user "nobody"; run as anyone else, it runs in place.

#include <functional>
#include <string>

namespace support {

class OrdinaryUser {
public:
    // Hands the folder and everything in it to the user the part runs as (nothing to do
    // unless the test runs as root).
    static void own(const std::string& folder);
    // Runs `part` as an ordinary user; its failures fail the test. False when no ordinary
    // user could be had (the caller skips).
    static bool run(const std::function<void()>& part);
};

}  // namespace support
