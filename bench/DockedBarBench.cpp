// The port on the game's own data with the bar open, ten patrons at their tables, and a
// pirate's negotiation prompt over it: one tick of the docked scene (backdrop, display, bar
// rows clipped to the scroll band, the prompt's talk and answers) and one frame's work
// before the raster (the pre-render of every sprite and the batching of the triangles).

#include <benchmark/benchmark.h>

#include "LandedPort.h"
#include "base/BarPeople.h"
#include "base/GalaxyCharacters.h"
#include "definitions/Quotes.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/quest/BarPerson.h"
#include "dialog/DialogClassBattle.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"

namespace {

constexpr int PATRONS = 10;
constexpr int CAPTAIN_LEVEL = 10;

// The start planet's port, its bar open with ten patrons, and a pirate captain's
// negotiation waiting for an answer over it.
class BarPort : public bench::LandedPort {
public:
    BarPort() {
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
        prompt->defaultText = definitions::Quotes::getSingleton()->get("beingattacked", "pirates");
        for (int i = 0; i < 150; ++i) tick();  // the answers have slid in
    }
    ~BarPort() {
        prompt = nullptr;
        bar = nullptr;
    }
    BarPort(const BarPort&) = delete;
    BarPort& operator=(const BarPort&) = delete;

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
    world.readyFrames();
    for (auto _ : state) world.frame();
    state.counters["rows"] = static_cast<double>(world.bar->allBarItems.size());
}
BENCHMARK(BM_DockedFrameWithBarAndNegotiation)->Unit(benchmark::kMicrosecond);

}  // namespace
