// The galaxy map and the saved profiles on the game's own data. A tick of the first solar
// system's map (its planets, lanes and ships, the spawning and the player's record) must
// leave the 10 ms tick to everything else; twenty captains' profiles must be encoded and
// compressed within one tick, as a save on landing does, and the write through a temporary
// file is reported beside it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/character/PlayerDefinition.h"
#include "init/SavedData.h"
#include "platform/Files.h"
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"

namespace {

// The real world, built once per benchmark; everything goes back to its start afterwards.
class RealWorld {
public:
    RealWorld() {
        platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
        core::setTraceHook(core::noTrace);
        core::PlainRandom::seed(1);
        base::WorldData::loadDone = true;
        world = base::WorldData::getSingleton();
    }
    ~RealWorld() {
        world = nullptr;
        qor::Engine::reset();
        platform::Files::reset();
        core::resetTraceHook();
    }
    RealWorld(const RealWorld&) = delete;
    RealWorld& operator=(const RealWorld&) = delete;
    std::shared_ptr<base::WorldData> world;
};

void BM_GalaxySystemTick(benchmark::State& state) {
    RealWorld real;
    auto machine = qor::Machine::create(960, 600);
    auto map = scenes::GalaxyScene::create();
    map->worldNumber = 1;
    map->solarSystem = true;
    machine->pushScene(map);
    const auto tick = [&] {
        machine->internalCycle();
        if (const auto step = machine->cycle) step();
    };
    for (int i = 0; i < 300; ++i) tick();  // past the fades and the spawning's warm-up
    for (auto _ : state) tick();
}
BENCHMARK(BM_GalaxySystemTick)->Unit(benchmark::kMicrosecond);

std::shared_ptr<init::SavedData> twentyCaptains() {
    init::SavedData::available = true;
    auto data = std::make_shared<init::SavedData>();
    for (int i = 0; i < 20; ++i) {
        auto profile = definitions::character::PlayerDefinition::create();
        profile->name = "Captain " + std::to_string(i);
        data->profiles.push_back(profile);
    }
    return data;
}

void BM_EncodeTwentyProfiles(benchmark::State& state) {
    RealWorld real;
    const auto data = twentyCaptains();
    std::size_t bytes = 0;
    for (auto _ : state) bytes = init::SavedData::encode(data).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeTwentyProfiles)->Unit(benchmark::kMillisecond);

void BM_WriteTwentyProfiles(benchmark::State& state) {
    RealWorld real;
    const auto folder = std::filesystem::temp_directory_path() / "vellumar-bench-save";
    platform::Files::setSaveDir(folder.string());
    const std::string text = init::SavedData::encode(twentyCaptains());
    for (auto _ : state) benchmark::DoNotOptimize(platform::Files::writeText(init::SavedData::FILE_NAME, text));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteTwentyProfiles)->Unit(benchmark::kMillisecond);

}  // namespace
