#pragma once
// The game as the benchmarks open it. GameData: the game's own data without a window, no
// trace output, the random seeded, the lower floors given their interfaces as at start-up.
// HeadlessGame: that and a headless window (no screen, no sound) with the fonts and the
// game's sheets loaded and the world allowed to build.
// Closing either resets the engine and the platform.

#include <optional>
#include <string>
#include <vector>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "init/Main.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Engine.h"
#include "qor/font/BitmapFont.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace bench {

using Names = std::vector<std::string>;

class GameData {
public:
    // With `worldMayBuild`, base::WorldData::getSingleton builds the world from the data, as
    // once the loader is done; a benchmark that makes a world of its own leaves it off.
    explicit GameData(bool worldMayBuild = false) {
        core::setTraceHook(core::noTrace);
        platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
        core::PlainRandom::seed(1);
        base::WorldData::loadDone = worldMayBuild;
        init::Main::installInterfaces();
    }
    ~GameData() {
        qor::Engine::reset();
        platform::Files::reset();
        platform::Lib::reset();
        core::resetTraceHook();
    }
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;
};

class HeadlessGame : public GameData {
public:
    // The window's size and what it loads: unnamed, the game's own fonts and every sheet of
    // the game; named, only those (an empty list: none).
    struct Setup {
        int width = 960;
        int height = 600;
        std::optional<Names> fonts{};
        std::optional<Names> sheets{};
        bool worldMayBuild = true;
    };

    HeadlessGame() : HeadlessGame(Setup{}) {}
    explicit HeadlessGame(const Setup& setup) : GameData(setup.worldMayBuild) {
        platform::Lib::reset();
        platform::Lib::setHeadless(true);
        platform::Lib::create(nullptr, setup.width, setup.height, 60, 0, 0, "bench");
        if (!setup.fonts)
            qor::font::BitmapFont::init();
        else if (!setup.fonts->empty())
            qor::font::BitmapFont::init(&*setup.fonts);
        if (!setup.sheets)
            qor::resource::SpriteSheetCollection::create();
        else if (!setup.sheets->empty())
            qor::resource::SpriteSheetCollection::createWith(*setup.sheets);
    }
};

}  // namespace bench
