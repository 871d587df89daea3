#pragma once
// Carry given amounts of given goods; they are taken on the first tick on which all are
// aboard, wherever the player is. The port where the stage began does not sell them.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageGetCommodity : public QuestStage {
public:
    CORE_CLASS(QuestStageGetCommodity, "definitions.quest.QuestStageGetCommodity", QuestStage)

    std::string commodity;  // short names, comma separated
    std::string amount;     // one whole number per name
    int initialDock = -1;   // the dock where the stage began; -1 when it began elsewhere

    void init() override;
    void update(QuestDefinition& quest) override;
    bool endsUntold() const override { return true; }
};

}  // namespace definitions::quest
