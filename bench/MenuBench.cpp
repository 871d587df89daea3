// Cost of the front end: one tick and one pre-render of the main menu with its options
// shown (the sliders, the tick box and the menu's own per-tick step; the demonstration
// battle behind it is the battle's own cost), and a field patch of 200 synchronised objects
// built on one peer and applied on another.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "base/WorldData.h"
#include "core/Trace.h"
#include "menu/MainMenu.h"
#include "platform/Files.h"
#include "qor/Machine.h"
#include "qor/multiplayer/MultiplayerEntityPosition.h"
#include "qor/multiplayer/MultiplayerSession.h"
#include "qor/multiplayer/SyncSet.h"

namespace {

void BM_MenuTickAndPreRender(benchmark::State& state) {
    bench::HeadlessGame game({.sheets = bench::Names{"interface", "mainmenu", "campaign", "hexbacking"}});
    platform::Files::setSaveDir("/tmp/vellumar-bench-menu");
    base::WorldData::getSingleton();
    auto machine = qor::Machine::create(960, 600);
    auto menu = menu::MainMenu::create();
    machine->pushScene(menu);
    for (int i = 0; i < 40; ++i) machine->internalCycle();
    qor::Machine::currentlyUpdatingScene = menu;
    menu->optionButtons();
    for (auto _ : state) {
        menu->update();
        menu->preRender();
    }
}
BENCHMARK(BM_MenuTickAndPreRender);

// Passes each line to the set on the other side.
class Loopback : public qor::multiplayer::MultiplayerSession {
public:
    std::shared_ptr<qor::multiplayer::SyncSet> far;
    int keys = 0;
    std::string generateKey(int) override {
        std::string key = "k";
        key += std::to_string(++keys);
        return key;
    }
    void sendMessage(const std::string& line) override {
        const auto parts = qor::multiplayer::SyncSet::split(line);
        if (parts[0] == "update") far->updateObject(parts);
        if (parts[0] == "message") far->receiveMessage(parts);
    }
};

void BM_SyncPatch200(benchmark::State& state) {
    core::setTraceHook(core::noTrace);
    using namespace qor::multiplayer;
    auto near = SyncSet::create("ships"), far = SyncSet::create("ships");
    auto session = std::make_shared<Loopback>();
    session->far = far;
    near->session = session;
    std::vector<std::shared_ptr<MultiplayerEntityPosition>> objects;
    for (int i = 0; i < 200; ++i) {
        objects.push_back(std::make_shared<MultiplayerEntityPosition>());
        near->addObject(objects.back());
    }
    double step = 0;
    for (auto _ : state) {
        step += 1;
        for (const auto& o : objects) {
            o->x = step;
            o->rotation = step * 0.5;
            o->shouldPatch = true;
        }
        near->update();
        far->update();
    }
    state.counters["per_object"] = benchmark::Counter(200, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_SyncPatch200);

}  // namespace
