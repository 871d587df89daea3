// The battle on the game's own data, as busy as it gets: the player's ship and five enemy
// ships fitted for level 30, 300 shots in flight that each test for a hit every tick as
// the munitions do (Actor::createDamage), one enemy ship dying with its explosions, rings
// and shrapnel, and 20 crates adrift.
//   BM_BattleTick: one tick of the whole scene.
//   BM_BattleTickWithShots/N: the same tick with N shots in flight, to show how the cost
//     grows with the shots (each tests the actors near it, not every actor of the scene).
//   BM_BattleDrawCpu: the CPU side of drawing it: the pre-render of every entity and the
//     traversal that turns the sprites into triangle batches (drawn by no one).
//   BM_BattleSetUp: building the field and six ships when the battle becomes current, its
//     pages decoded beforehand as the fade before it leaves them.
//   BM_BattlePictures: decoding those pages, which worker threads do while the fade before
//     the battle runs.
//   BM_FadeTicksIntoBattle: that fade's ticks against the real clock, each making ready the
//     pages the workers have done: how long until all are, and the dearest tick.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "HeadlessGame.h"
#include "base/WorldData.h"
#include "objects/Actor.h"
#include "battle/CapitalShip.h"
#include "battle/LootCrate.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "objects/Effect.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Engine.h"
#include "qor/InputManager.h"
#include "qor/Machine.h"
#include "qor/flash/display/Sprite.h"
#include "qor/flash/display/View.h"
#include "qor/font/BitmapFont.h"
#include "qor/game/EntityManager.h"
#include "qor/resource/DecodeQueue.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "qor/tools/Mouse.h"
#include "scenes/BattleScene.h"

namespace {

constexpr int kShots = 300;
constexpr double kFieldWidth = 960;
constexpr int kCrates = 20;
constexpr int kLevel = 30;

// A shot in flight: it moves and asks for a hit where it is, every tick.
class Shot : public objects::Actor {
public:
    void _update() override {
        Actor::_update();
        if (getX() > kFieldWidth) setX(0);
        createDamage(getX(), getY(), 1);
    }
};

struct Battle : bench::HeadlessGame {
    std::shared_ptr<scenes::BattleScene> scene;
    int shots;

    explicit Battle(int shotsInFlight = kShots) : shots(shotsInFlight) {
        const auto world = base::WorldData::getSingleton();
        world->player = std::make_shared<definitions::character::PlayerDefinition>();
        world->player->ships = {definitions::ship::ShipDefinition::generateShipForLevel(kLevel)};
        // The campaign captain's face, as a started game has: without one the HUD asks for a picture
        // named ".png" on every set-up.
        world->player->portraitName = "derader";
    }
    ~Battle() {
        qor::Machine::currentlyUpdatingScene = nullptr;
        qor::Machine::currentScene = nullptr;
        scene = nullptr;
    }

    // A battle pushed and not yet set up: five enemy ships of the level.
    void makeScene() {
        if (scene) Release::releaseScene(scene);
        scene = scenes::BattleScene::create();
        auto enemy = std::make_shared<definitions::character::CharacterDefinition>();
        enemy->targetShipLevel = kLevel;
        for (int i = 0; i < 5; ++i) enemy->ships.push_back(definitions::ship::ShipDefinition::generateShipForLevel(kLevel));
        scene->enemy = enemy;
    }
    // Its pages, as the fade before it leaves them: the battle's decoded, every other let go.
    void decodeAhead() {
        const auto sheets = scene->sheetsAhead();
        qor::resource::SpriteSheetCollection::clear(true, sheets);
        qor::resource::DecodeQueue queue;
        queue.start(sheets);
        queue.finish(true);
    }
    // The set-up, as the machine runs it when the scene becomes current.
    void initialise() {
        qor::Machine::currentlyUpdatingScene = scene;
        qor::Machine::currentScene = scene;
        qor::InputManager::mouse->setScene(scene);
        scene->initialise();
    }
    void setUp() {
        makeScene();
        initialise();
    }

    void fill() {
        setUp();
        for (const auto& ship : scene->allShips) ship->invincible = true;
        for (int i = 0; i < shots; ++i) {
            auto shot = std::make_shared<Shot>();
            shot->construct();
            shot->side = i % 2;
            // Every 300 shots cover the field's width once more, a little apart.
            const int pass = i / kShots, k = i % kShots;
            shot->position->setValues(k * 3.2 + pass * 0.8, 100 + (k % 40) * 10 + pass * 2);
            shot->dx = 4;
        }
        for (int i = 0; i < kCrates; ++i) {
            auto crate = battle::LootCrate::create();
            crate->position->setValues(300 + i * 20, 50);
        }
        const auto& dying = scene->allShips.back();
        dying->dying = true;
        dying->dyingLength = 1 << 30;
        qor::InputManager::mouse->handleMouseMove(900, 590);
        for (int i = 0; i < 100; ++i) tick();
    }

    void tick() {
        qor::InputManager::mouse->cycle();
        scene->update();
    }

private:
    struct Release : qor::Machine {
        using qor::Machine::releaseScene;
    };
};

void BM_BattleTick(benchmark::State& state) {
    Battle battle;
    battle.fill();
    for (auto _ : state) battle.tick();
    state.counters["actors"] = static_cast<double>(battle.scene->entities->every<objects::Actor>()->size());
    state.counters["effects"] = static_cast<double>(battle.scene->entities->every<objects::Effect>()->size());
}
BENCHMARK(BM_BattleTick)->Unit(benchmark::kMicrosecond);

void BM_BattleTickWithShots(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    battle.fill();
    for (auto _ : state) battle.tick();
}
BENCHMARK(BM_BattleTickWithShots)->Arg(150)->Arg(600)->Arg(1200)->Arg(2400)->Arg(4800)->Unit(benchmark::kMicrosecond);

void BM_BattleDrawCpu(benchmark::State& state) {
    Battle battle;
    battle.fill();
    platform::Lib::reset();  // no root: batches are built, not drawn
    const auto draw = [&battle] {
        battle.scene->preRender();
        qor::flash::display::Sprite::reset();
        battle.scene->view->render();
        qor::flash::display::Sprite::finaliseRender();
    };
    draw();  // the sheets' pixels are read on the first draw, before the battle shows
    for (auto _ : state) draw();
}
BENCHMARK(BM_BattleDrawCpu)->Unit(benchmark::kMicrosecond);

void BM_BattleSetUp(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        state.PauseTiming();
        battle.makeScene();
        battle.decodeAhead();
        state.ResumeTiming();
        battle.initialise();
    }
}
BENCHMARK(BM_BattleSetUp)->Unit(benchmark::kMillisecond);

// A queue set on the pages, every page of the game let go first (outside the timing).
qor::resource::DecodeQueue freshQueue(benchmark::State& state,
                                      const std::vector<std::shared_ptr<qor::resource::SpriteSheet>>& sheets) {
    state.PauseTiming();
    qor::resource::SpriteSheetCollection::clear(true);
    state.ResumeTiming();
    qor::resource::DecodeQueue queue;
    queue.start(sheets);
    return queue;
}

void BM_BattlePictures(benchmark::State& state) {
    Battle battle;
    battle.makeScene();
    const auto sheets = battle.scene->sheetsAhead();
    for (auto _ : state) freshQueue(state, sheets).finish(true);
    state.counters["pages"] = static_cast<double>(sheets.size());
}
BENCHMARK(BM_BattlePictures)->Unit(benchmark::kMillisecond);

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The fade into a battle against the real clock: a tick every 10 ms, each making ready what the
// workers have decoded (the fade's 20 ticks, then as many as the last pages take). The figure is
// the time until every page is ready; max_tick (seconds) the most processor time the game's
// thread spent in one of those ticks, which is to stay under the 10 ms tick.
void BM_FadeTicksIntoBattle(benchmark::State& state) {
    Battle battle;
    battle.makeScene();
    const auto sheets = battle.scene->sheetsAhead();
    constexpr int FADE_TICKS = 20;
    double most = 0;
    int ticks = 0;
    for (auto _ : state) {
        auto queue = freshQueue(state, sheets);
        for (int tick = 0;; ++tick) {
            const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(10);
            const double start = threadCpuMs();
            bool ready = false;
            if (tick < FADE_TICKS) queue.step(FADE_TICKS - tick, false);
            else ready = queue.finish(false);
            most = std::max(most, threadCpuMs() - start);
            if (ready) {
                ticks = tick + 1;
                break;
            }
            std::this_thread::sleep_until(due);
        }
    }
    state.counters["max_tick"] = most / 1e3;
    state.counters["ticks"] = ticks;
    state.counters["pages"] = static_cast<double>(sheets.size());
}
BENCHMARK(BM_FadeTicksIntoBattle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
