#pragma once
// Destroy one pirate ship that the map places for the quest; done once it has gone.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageAssassination : public QuestStage {
public:
    CORE_CLASS(QuestStageAssassination, "definitions.quest.QuestStageAssassination", QuestStage)

    EntityRef ship;
    SceneRef shipMap;

    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
