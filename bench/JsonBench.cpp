// The cost of saving and loading a game: encoding and decoding an object graph the size of
// a well-played profile (some 2,000 objects of ten fields each), plainly and in the
// compressed envelope, each figure also given per object.

#include <benchmark/benchmark.h>

#include "core/Object.h"
#include "qor/json/JSON.h"
#include "qor/tools/Reflection.h"

namespace jsonbench {

// One lot of goods in a hold: ten fields of the kinds a saved game holds.
class Lot : public core::Object {
public:
    CORE_CLASS(Lot, "bench.json.Lot", core::Object)
    std::string commodity;
    std::string origin;
    std::string destination;
    int grade = 0;
    int amount = 0;
    int boughtTick = 0;
    double price = 0;
    double paid = 0;
    bool illegal = false;
    std::vector<int> marks;
};
CORE_SAVED(Lot, commodity, origin, destination, grade, amount, boughtTick, price, paid, illegal, marks)

// A ship of the fleet: ten fields, the last its hold.
class Ship : public core::Object {
public:
    CORE_CLASS(Ship, "bench.json.Ship", core::Object)
    std::string hull;
    std::string name;
    std::string system;
    double health = 100;
    double shield = 50;
    double fuel = 1;
    int crew = 0;
    int capacity = 0;
    std::vector<int> slots;
    std::vector<std::shared_ptr<Lot>> hold;
};
CORE_SAVED(Ship, hull, name, system, health, shield, fuel, crew, capacity, slots, hold)

class Profile : public core::Object {
public:
    CORE_CLASS(Profile, "bench.json.Profile", core::Object)
    std::string captain;
    double credits = 0;
    std::vector<std::shared_ptr<Ship>> fleet;
};
CORE_SAVED(Profile, captain, credits, fleet)

constexpr int kShips = 40;
constexpr int kLotsPerShip = 50;
constexpr int kObjects = 1 + kShips * (1 + kLotsPerShip);

std::shared_ptr<Ship> ship(int s) {
    auto ship = std::make_shared<Ship>();
    ship->hull = "Freighter Mk " + std::to_string(s % 4);
    ship->name = "Varga's \"Pride\" " + std::to_string(s);
    ship->system = "Kestrel Reach";
    ship->health = 87.125 + s;
    ship->crew = 12 + s % 5;
    ship->capacity = 400;
    ship->slots = {1, 2, 3, 5, 8};
    for (int c = 0; c < kLotsPerShip; ++c) {
        auto lot = std::make_shared<Lot>();
        lot->commodity = "Refined ore";
        lot->origin = "Halden " + std::to_string(c % 8);
        lot->destination = "Port Amarin";
        lot->grade = c % 3;
        lot->amount = c * 7;
        lot->boughtTick = 120000 + c * 311;
        lot->price = 12.3456 * c;
        lot->paid = 11.5 * c;
        lot->illegal = c % 11 == 0;
        lot->marks = {c, s};
        ship->hold.push_back(lot);
    }
    return ship;
}

core::Dynamic savedGame() {
    auto profile = std::make_shared<Profile>();
    profile->captain = "Ilse Varga";
    profile->credits = 1234567.5;
    for (int s = 0; s < kShips; ++s) profile->fleet.push_back(ship(s));
    return core::Dynamic(profile);
}

// The time of one iteration divided among the objects it handles.
void perObject(benchmark::State& state, int objects) {
    state.counters["objects"] = objects;
    state.counters["per_object"] =
        benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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
    jsonbench::perObject(state, jsonbench::kObjects);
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
    jsonbench::perObject(state, jsonbench::kObjects);
}
BENCHMARK(BM_JsonEncodeAndCompress)->Unit(benchmark::kMillisecond);

static void BM_JsonDecode(benchmark::State& state) {
    const std::string text = qor::json::JSON::encode(jsonbench::savedGame());
    for (auto _ : state) benchmark::DoNotOptimize(qor::json::JSON::decode(text));
    jsonbench::perObject(state, jsonbench::kObjects);
}
BENCHMARK(BM_JsonDecode)->Unit(benchmark::kMillisecond);

static void BM_JsonDecodeCompressed(benchmark::State& state) {
    const std::string text = qor::json::JSON::encodeAndCompress(jsonbench::savedGame());
    for (auto _ : state) benchmark::DoNotOptimize(qor::json::JSON::decode(text));
    jsonbench::perObject(state, jsonbench::kObjects);
}
BENCHMARK(BM_JsonDecodeCompressed)->Unit(benchmark::kMillisecond);

// One owned copy of a ship template with its hold, as buying a ship makes.
static void BM_ReflectionCopyOfAShip(benchmark::State& state) {
    auto ship = jsonbench::ship(0);
    for (auto _ : state) benchmark::DoNotOptimize(qor::tools::Reflection::copyAs(ship));
    jsonbench::perObject(state, 1 + jsonbench::kLotsPerShip);
}
BENCHMARK(BM_ReflectionCopyOfAShip)->Unit(benchmark::kMicrosecond);
