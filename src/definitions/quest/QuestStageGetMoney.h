#pragma once
// Hold more than a sum of money, tested on the map (the money is not taken).

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageGetMoney : public QuestStage {
public:
    CORE_CLASS(QuestStageGetMoney, "definitions.quest.QuestStageGetMoney", QuestStage)

    int amount = 0;  // the sum the money must exceed

    void update(QuestDefinition& quest) override;
    bool endsUntold() const override { return true; }
    StepWait waitsOn(const character::PlayerDefinition& player) override;
};

}  // namespace definitions::quest
