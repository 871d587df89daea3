// The cost of saving and loading a game: encoding and decoding an object graph the size of
// a well-played profile (a few thousand objects), plainly and in the compressed envelope.

#include <benchmark/benchmark.h>

#include "core/Object.h"
#include "qor/json/JSON.h"
#include "qor/tools/Point.h"
#include "qor/tools/Reflection.h"

namespace jsonbench {

class Cargo : public core::Object {
public:
    CORE_CLASS(Cargo, "bench.json.Cargo", core::Object)
    std::string name;
    int amount = 0;
    double price = 0;
    std::shared_ptr<qor::tools::Point> origin;
};
CORE_SAVED(Cargo, name, amount, price, origin)

class Ship : public core::Object {
public:
    CORE_CLASS(Ship, "bench.json.Ship", core::Object)
    std::string hull;
    double health = 100;
    std::vector<std::shared_ptr<Cargo>> hold;
    std::vector<int> slots;
};
CORE_SAVED(Ship, hull, health, hold, slots)

class Profile : public core::Object {
public:
    CORE_CLASS(Profile, "bench.json.Profile", core::Object)
    std::string captain;
    std::vector<std::shared_ptr<Ship>> fleet;
};
CORE_SAVED(Profile, captain, fleet)

// 40 ships of 50 cargo lots each, every lot with its point of origin: about 4000 objects.
core::Dynamic savedGame() {
    auto profile = std::make_shared<Profile>();
    profile->captain = "Ilse Varga";
    for (int s = 0; s < 40; ++s) {
        auto ship = std::make_shared<Ship>();
        ship->hull = "Freighter Mk " + std::to_string(s);
        ship->health = 87.125 + s;
        ship->slots = {1, 2, 3, 5, 8};
        for (int c = 0; c < 50; ++c) {
            auto lot = std::make_shared<Cargo>();
            lot->name = "Refined ore \"grade " + std::to_string(c) + "\"";
            lot->amount = c * 7;
            lot->price = 12.3456 * c;
            lot->origin = qor::tools::Point::create(c * 1.5, -s * 2.25);
            ship->hold.push_back(lot);
        }
        profile->fleet.push_back(ship);
    }
    return core::Dynamic(profile);
}

}  // namespace jsonbench

static void BM_JsonEncode(benchmark::State& state) {
    core::Dynamic game = jsonbench::savedGame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = qor::json::JSON::encode(game);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonEncode)->Unit(benchmark::kMillisecond);

static void BM_JsonEncodeAndCompress(benchmark::State& state) {
    core::Dynamic game = jsonbench::savedGame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = qor::json::JSON::encodeAndCompress(game);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonEncodeAndCompress)->Unit(benchmark::kMillisecond);

static void BM_JsonDecode(benchmark::State& state) {
    const std::string text = qor::json::JSON::encode(jsonbench::savedGame());
    for (auto _ : state) benchmark::DoNotOptimize(qor::json::JSON::decode(text));
}
BENCHMARK(BM_JsonDecode)->Unit(benchmark::kMillisecond);

static void BM_JsonDecodeCompressed(benchmark::State& state) {
    const std::string text = qor::json::JSON::encodeAndCompress(jsonbench::savedGame());
    for (auto _ : state) benchmark::DoNotOptimize(qor::json::JSON::decode(text));
}
BENCHMARK(BM_JsonDecodeCompressed)->Unit(benchmark::kMillisecond);

// One owned copy of a ship template with its hold, as buying a ship makes.
static void BM_ReflectionCopyOfAShip(benchmark::State& state) {
    auto ship = jsonbench::savedGame().as<jsonbench::Profile>()->fleet.front();
    for (auto _ : state) benchmark::DoNotOptimize(qor::tools::Reflection::copyAs(ship));
}
BENCHMARK(BM_ReflectionCopyOfAShip)->Unit(benchmark::kMicrosecond);

