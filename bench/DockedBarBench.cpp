// The port on the game's own data with the bar open, ten patrons at their tables, and a
// pirate's negotiation prompt over it: one tick of the docked scene (backdrop, display, bar
// rows clipped to the scroll band, the prompt's talk and answers) and one frame's work
// before the raster (the pre-render of every sprite and the batching of the triangles).

#include <benchmark/benchmark.h>

#include <string>

#include "base/BarPeople.h"
#include "base/BarPerson.h"
#include "base/GalaxyCharacters.h"
#include "base/Quotes.h"
#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Trace.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "platform/Files.h"
#include "platform/Lib.h"
#include "qor/Engine.h"
#include "qor/Machine.h"
#include "qor/flash/display/Sprite.h"
#include "qor/flash/display/View.h"
#include "qor/font/BitmapFont.h"
#include "qor/resource/SpriteSheetCollection.h"
#include "scenes/DockedScene.h"

namespace {

constexpr int PATRONS = 10;
constexpr int CAPTAIN_LEVEL = 10;

// A port of the real galaxy, landed and settled, its bar open with ten patrons, and a
// pirate captain's negotiation waiting for an answer over it.
class BarPort {
public:
    BarPort() {
        core::setTraceHook(core::noTrace);
        platform::Lib::reset();
        platform::Lib::setHeadless(true);
        platform::Lib::create(nullptr, 960, 600, 60, 0, 0, "bench");
        platform::Files::setDataDir(VELLUMAR_SOURCE_DIR "/data");
        core::PlainRandom::seed(1);
        qor::font::BitmapFont::init();
        qor::resource::SpriteSheetCollection::create();
        base::WorldData::loadDone = true;
        const auto world = base::WorldData::getSingleton();
        machine = qor::Machine::create(960, 600);
        port = scenes::DockedScene::create();
        port->definition = world->definition->galaxies[0]->dockLocations[3];
        port->worldNumber = port->definition->number;
        machine->pushScene(port);
        for (int i = 0; i < 400; ++i) tick();  // landed, the camera at rest
        qor::Machine::currentlyUpdatingScene = port;
        // The port's patrons, as the bar keeps them for a minute of world time: ten of them.
        auto patrons = std::make_shared<core::DynArray>();
        while (static_cast<int>(patrons->size()) < PATRONS)
            if (auto person = base::BarPeople::getSingleton()->getRandomBarPerson()) {
                person->planetNumber = port->definition->number;
                patrons->push_back(core::Dynamic(person));
            }
        world->setTimedData(panels::BarPanel::patronsKey(port->worldNumber), core::Dynamic(patrons));
        bar = panels::BarPanel::create();
        using definitions::factions::FactionDefinition;
        prompt = dialog::DialogClassBattle::create();
        prompt->character =
            base::GalaxyCharacters::getSingleton()->getCharacter(FactionDefinition::FACTION_PIRATES, CAPTAIN_LEVEL);
        prompt->context = "beingattacked";
        prompt->defaultText = base::Quotes::getSingleton()->get("beingattacked", "pirates");
        for (int i = 0; i < 150; ++i) tick();  // the answers have slid in
    }
    ~BarPort() {
        prompt = nullptr;
        bar = nullptr;
        port = nullptr;
        machine = nullptr;
        qor::Engine::reset();
        platform::Files::reset();
        platform::Lib::reset();
        core::resetTraceHook();
    }
    BarPort(const BarPort&) = delete;
    BarPort& operator=(const BarPort&) = delete;

    void tick() {
        machine->internalCycle();
        if (const auto step = machine->cycle) step();
    }
    void frame() {
        port->preRender();
        qor::flash::display::Sprite::reset();
        port->view->render();
        qor::flash::display::Sprite::finaliseRender();
    }

    std::shared_ptr<qor::Machine> machine;
    std::shared_ptr<scenes::DockedScene> port;
    std::shared_ptr<panels::BarPanel> bar;
    std::shared_ptr<dialog::DialogClassBattle> prompt;
};

void BM_DockedTickWithBarAndNegotiation(benchmark::State& state) {
    BarPort world;
    for (auto _ : state) world.tick();
    state.counters["rows"] = static_cast<double>(world.bar->allBarItems.size());
    state.counters["open"] = world.prompt->removing ? 0 : 1;
}
BENCHMARK(BM_DockedTickWithBarAndNegotiation)->Unit(benchmark::kMicrosecond);

void BM_DockedFrameWithBarAndNegotiation(benchmark::State& state) {
    BarPort world;
    platform::Lib::reset();  // no root: batches are built, not drawn (the raster is the GPU's)
    for (int i = 0; i < 3; ++i) world.frame();  // the first frames read the pictures they show
    for (auto _ : state) world.frame();
    state.counters["rows"] = static_cast<double>(world.bar->allBarItems.size());
}
BENCHMARK(BM_DockedFrameWithBarAndNegotiation)->Unit(benchmark::kMicrosecond);

}  // namespace
