#pragma once
// The game headless on its own data, as the benchmarks of whole scenes open it: no window,
// no sound, no trace output, the fonts and the game's sheets loaded, the world's random
// seeded, the world allowed to build. Closing it resets the engine and the platform.

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Engine.h"
#include "qor/font/BitmapFont.h"
#include "qor/resource/SpriteSheetCollection.h"

namespace bench {

class HeadlessGame {
public:
    HeadlessGame() {
        core::setTraceHook(core::noTrace);
        platform::Lib::reset();
        platform::Lib::setHeadless(true);
        platform::Lib::create(nullptr, 960, 600, 60, 0, 0, "bench");
        platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
        core::PlainRandom::seed(1);
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::create();
        base::WorldData::loadDone = true;
    }
    ~HeadlessGame() {
        qor::Engine::reset();
        platform::Files::reset();
        platform::Lib::reset();
        core::resetTraceHook();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
};

}  // namespace bench
