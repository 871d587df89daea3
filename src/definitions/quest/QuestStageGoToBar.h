#pragma once
// Open the bar of one planet. While it is current the quest offers the people of the stage
// after it, so a conversation that follows already sits in that bar.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageGoToBar : public QuestStage {
public:
    CORE_CLASS(QuestStageGoToBar, "definitions.quest.QuestStageGoToBar", QuestStage)

    int planet = 0;

    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
