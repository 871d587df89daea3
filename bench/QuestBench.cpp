// One tick of the running quests on a 200-planet system map: a ten-person conversation, a
// search with ten alternates and the freeing of five planets, each the current stage of its
// own quest, updated as the player's quest is every tick.

#include <benchmark/benchmark.h>

#include <string>

#include "BareSystemMap.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestStageComplete.h"
#include "definitions/quest/QuestStageFreePlanet.h"
#include "definitions/quest/QuestStageSearch.h"
#include "definitions/quest/QuestStageTalk.h"
#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"

namespace {

using namespace definitions::quest;

// Joins numbers into comma-separated text: list(150, 5, 10) gives 150,160,170,180,190. The prefix
// is repeated before each number, as in Person 0,Person 1.
std::string list(int from, int count, int step, const std::string& prefix = "") {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? "," : "") + prefix + std::to_string(from + i * step);
    return out;
}

struct QuestMap : bench::BareSystemMap {
    QuestMap() {
        scene->worldNumber = 1;
        // Planets stand 20 to a row, 100 apart, so number 150 is at x 1000, y 700. Each number
        // equals the planet's index here, and the stages below name none above 190, so every
        // planet they name exists.
        for (int i = 0; i < 200; ++i) {
            auto p = galaxy::PlanetIcon::create();
            p->position->x = (i % 20) * 100;
            p->position->y = (i / 20) * 100;
            p->number = i;
            p->definition = std::make_shared<definitions::world::DockLocationDefinition>();
            p->definition->number = i;
            scene->allPlanets.push_back(p);
        }
        auto talk = std::make_shared<QuestStageTalk>();
        talk->planet = list(10, 10, 7);
        talk->name = list(0, 10, 1, "Person ");
        talk->occupation = list(0, 10, 1, "Job ");
        talk->donePeople = "false,false,false,false,false,false,false,false,false,false";
        auto search = std::make_shared<QuestStageSearch>();
        search->planet = 3;
        search->alternatePlanets = list(100, 10, 9);
        auto free = std::make_shared<QuestStageFreePlanet>();
        free->planet = list(150, 5, 10);
        // The list's type is spelled out because the three pointers differ in type, and a bare
        // braced list could not be deduced.
        for (const auto& stage : std::initializer_list<std::shared_ptr<QuestStage>>{talk, search, free}) {
            auto quest = std::make_shared<QuestDefinition>();
            quest->stages = {stage, std::make_shared<QuestStageComplete>()};
            quests.push_back(quest);
        }
    }
    // Drops the quests before destruction of the base class begins.
    ~QuestMap() { quests.clear(); }
    std::vector<std::shared_ptr<QuestDefinition>> quests;
};

void BM_QuestUpdateOnABigMap(benchmark::State& state) {
    // Built once, outside the timed loop. The quests are not reset, so each iteration goes on from
    // the state the last one left.
    QuestMap map;
    for (auto _ : state)
        for (const auto& quest : map.quests) quest->update();
}
BENCHMARK(BM_QuestUpdateOnABigMap);

}  // namespace
