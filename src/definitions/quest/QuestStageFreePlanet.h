#pragma once
// Free planets held by an occupying faction: each listed planet of the system shown is
// put under occupation, its fleet taken as the occupier and marked, and the stage is done
// once every occupier has left the map. A freed planet stays freed.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageFreePlanet : public QuestStage {
public:
    CORE_CLASS(QuestStageFreePlanet, "definitions.quest.QuestStageFreePlanet", QuestStage)

    std::string planet;  // the planets to free, comma separated
    int faction = 0;     // the occupiers
    int level = 0;       // read and kept
    std::vector<bool> destroyed;
    std::vector<EntityRef> ships;  // the occupiers watched, one per planet
    SceneRef fleetMap;             // the map they were taken on

    void update(QuestDefinition& quest) override;

private:
    std::vector<int> planetNumbers_;  // the list read once; bad entries leave -1
    bool listRead_ = false;

    void readList();
    void occupy(std::size_t i);
};

}  // namespace definitions::quest
