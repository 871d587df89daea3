#pragma once
// The last stage of a quest: it never ends by itself, so the quest rests here until
// its giver in the bar is spoken to again.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageComplete : public QuestStage {
public:
    CORE_CLASS(QuestStageComplete, "definitions.quest.QuestStageComplete", QuestStage)

    void update(QuestDefinition&) override {}
};

}  // namespace definitions::quest
