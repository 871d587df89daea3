#pragma once
// A truce: the Confederacy's and Tricorp's standing rise to at least three quarters,
// and the stage ends at once.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageTruce : public QuestStage {
public:
    CORE_CLASS(QuestStageTruce, "definitions.quest.QuestStageTruce", QuestStage)

    static constexpr double TRUCE_STANDING = 0.75;

    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
