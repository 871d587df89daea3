#pragma once
// Reach a ship that flies a chain of planets. Leaving its system starts the chase again
// at the first planet.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageChase : public QuestStage {
public:
    CORE_CLASS(QuestStageChase, "definitions.quest.QuestStageChase", QuestStage)

    static constexpr int NO_COLLIDE_TICKS = 2000;

    std::string planets;    // the chain, comma separated
    double speedMult = 1.0;
    std::string name;       // empty keeps the generated captain name
    int shipOverride = -1;  // the hull template flown; -1 keeps the generated one
    int faction = -1;       // -1: neutral
    EntityRef ship;
    SceneRef shipMap;
    std::vector<int> planetQueue;

    void update(QuestDefinition& quest) override;

private:
    void makeShip();
    void overrideShip(character::CharacterDefinition& captain);
};

}  // namespace definitions::quest
