#pragma once
// Fly to a planet and come to rest there (docking is not needed).

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageFlyOverPlanet : public QuestStage {
public:
    CORE_CLASS(QuestStageFlyOverPlanet, "definitions.quest.QuestStageFlyOverPlanet", QuestStage)

    int planet = 0;

    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
