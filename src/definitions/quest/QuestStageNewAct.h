#pragma once
// Opens the next act of the campaign: act 2, or act 3, which also sets the
// Confederacy's standing to a quarter. Any other act never ends.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageNewAct : public QuestStage {
public:
    CORE_CLASS(QuestStageNewAct, "definitions.quest.QuestStageNewAct", QuestStage)

    static constexpr double ACT_THREE_CONFEDERACY = 0.25;

    int act = 0;  // the act the stage opens, 2 or 3

    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
