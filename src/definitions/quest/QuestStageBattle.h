#pragma once
// A scripted battle against a named captain, pushed from the map once no dialog is
// showing there; the battle finishes the stage (won, fled either way, or ended at the
// enemy's end threshold).

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageBattle : public QuestStage {
public:
    CORE_CLASS(QuestStageBattle, "definitions.quest.QuestStageBattle", QuestStage)

    int level = 0;  // the enemy captain's ship level
    std::string name;
    std::string portraitName;  // read and kept; the portrait follows the name
    int fleeHealth = 0;        // percent of health below which an enemy ship flees; 0 never
    int endHealth = 0;         // percent below which the battle ends at once; 0 never
    std::string extraLogic;    // a scripted behaviour the battle knows by name
    std::string winText;
    std::string loseText;
    std::string fleeText;
    std::string enemyFleeText;
    int allowFlee = 0;
    bool createdBattle = false;

    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
