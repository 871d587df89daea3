#pragma once
// Leave the port: done on the first tick on the map.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageTakeOff : public QuestStage {
public:
    CORE_CLASS(QuestStageTakeOff, "definitions.quest.QuestStageTakeOff", QuestStage)

    std::string getInstructions() override { return "Take off!"; }
    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
