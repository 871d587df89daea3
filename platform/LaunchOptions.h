#pragma once
// The command line of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class LaunchOptions {
public:
    bool headless = false;
    bool windowed = false;
    int ticks = 0;  // 0: run until the window closes
    std::optional<std::uint32_t> seed;
    std::string screenshot;
    std::string input;
    std::string dataDir;
    std::string saveDir;
    std::string stats;  // where the frame figures go when the game stops
    bool help = false;

    // Throws std::invalid_argument with a message for the player on a bad command line.
    static LaunchOptions parse(const std::vector<std::string>& args);
    static LaunchOptions parse(int argc, const char* const* argv);
    static std::string usage();
};

}  // namespace platform
