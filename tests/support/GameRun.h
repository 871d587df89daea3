#pragma once
// The whole program, headless, as a player starts it: the loader first, on the real data/, with
// an input script of tests/fixtures/ and a save folder of the test's own, and what the run left
// in that folder's "save.dat", read back with the game's own reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "definitions/character/PlayerDefinition.h"
#include "init/DownloadableLoader.h"
#include "init/Main.h"
#include "base/SavedData.h"
#include "platform/Files.h"
#include "platform/LaunchOptions.h"
#include "qor/Config.h"
#include "qor/json/JSON.h"

namespace support {

class GameRun {
public:
    using Profile = std::shared_ptr<definitions::character::PlayerDefinition>;

    explicit GameRun(const std::string& name)
        : root(std::filesystem::temp_directory_path() / ("vellumar-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(root);
    }
    ~GameRun() {
        qor::Config::reset();
        std::filesystem::remove_all(root);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Runs the game on the script for `ticks` ticks (0: until a little after its last input);
    // the last frame goes to build/<shot>, and the script's own shots beside it.
    void play(const std::string& script, int ticks, const std::string& shot, unsigned seed = 1) const {
        EXPECT_EQ(run(script, ticks, shot, seed), 0);
    }

    // The same, giving the program's exit status.
    int run(const std::string& script, int ticks, const std::string& shot, unsigned seed = 1) const {
        platform::LaunchOptions options;
        options.headless = true;
        options.ticks = ticks;
        options.seed = seed;
        options.input = std::string(VELLUMAR_FIXTURES) + "/" + script;
        options.screenshot = std::string(VELLUMAR_SOURCE_DIR) + "/build/" + shot;
        std::filesystem::create_directories(std::filesystem::path(options.screenshot).parent_path());
        options.dataDir = std::string(VELLUMAR_SOURCE_DIR) + "/data";
        options.saveDir = root.string();
        init::Main::firstScene = [] { return init::DownloadableLoader::create(); };
        return init::Main::run(options);
    }

    // The profiles of "save.dat" in the save folder; none when there is no readable file.
    std::vector<Profile> saved() const {
        platform::Files::setSaveDir(root.string());
        const auto text = platform::Files::readText(base::SavedData::FILE_NAME);
        platform::Files::reset();
        if (!text) return {};
        const auto data = qor::json::JSON::decode(*text).as<base::SavedData>();
        return data ? data->profiles : std::vector<Profile>{};
    }

    const std::filesystem::path root;  // the save folder
};

}  // namespace support
