#pragma once
// Win battles against captains of one faction; each victory while the stage is current
// counts one.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageFactionKill : public QuestStage {
public:
    CORE_CLASS(QuestStageFactionKill, "definitions.quest.QuestStageFactionKill", QuestStage)

    int faction = 0;
    int amount = 0;  // victories still needed

    void handleVictory(const std::shared_ptr<character::CharacterDefinition>& enemy) override;
    std::string getInstructions() override;
};

}  // namespace definitions::quest
