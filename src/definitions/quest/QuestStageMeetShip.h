#pragma once
// Meet a ship, or a distress beacon, waiting at a planet; touching it ends the stage.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageMeetShip : public QuestStage {
public:
    CORE_CLASS(QuestStageMeetShip, "definitions.quest.QuestStageMeetShip", QuestStage)

    int planeta = 0;  // where it waits, and the first planet it hovers at
    int planetb = 0;  // the second
    std::string name;
    int crates = 0;  // above 0: a distress beacon
    EntityRef ship;
    SceneRef shipMap;

    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
