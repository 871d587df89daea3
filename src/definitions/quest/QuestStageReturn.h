#pragma once
// Go back to the bar of the person who gave the quest; the conversation with that person
// ends the stage (the bar sets done), nothing else does.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageReturn : public QuestStage {
public:
    CORE_CLASS(QuestStageReturn, "definitions.quest.QuestStageReturn", QuestStage)

    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
