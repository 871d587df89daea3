// The program's own start-up, as `vellumar --headless --ticks 1` runs it: the launch
// options, the window (headless), the host machine, the sheet tables and fonts, the loader's
// first tick and the first frame it draws, then the program's own tear-down. Every
// iteration starts from a cold engine: the statics are reset outside the measured time, so
// nothing the previous start-up read is still there (the system's file cache aside).
//   BM_StartUpToTheLoadersFirstFrame: one such start-up.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "init/DownloadableLoader.h"
#include "init/Main.h"
#include "platform/LaunchOptions.h"
#include "qor/Engine.h"

namespace {

void BM_StartUpToTheLoadersFirstFrame(benchmark::State& state) {
    const auto saves = std::filesystem::temp_directory_path() / "vellumar-bench-start-up";
    platform::LaunchOptions options;
    options.headless = true;
    options.ticks = 1;
    options.seed = 1;
    options.dataDir = VELLUMAR_SOURCE_DIR "/data";
    options.saveDir = saves.string();
    for (auto _ : state) {
        state.PauseTiming();
        qor::Engine::reset();
        init::Main::firstScene = [] { return init::DownloadableLoader::create(); };
        state.ResumeTiming();
        if (init::Main::run(options) != 0) state.SkipWithError("the start-up failed");
    }
    qor::Engine::reset();
    std::filesystem::remove_all(saves);
}
BENCHMARK(BM_StartUpToTheLoadersFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
