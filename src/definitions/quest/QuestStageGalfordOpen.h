#pragma once
// A scene of the story on the map of the first system: Tricorp ships take position at
// five planets, the route to Galford opens, and five strong neutral ships fly a fixed
// route through the system.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageGalfordOpen : public QuestStage {
public:
    CORE_CLASS(QuestStageGalfordOpen, "definitions.quest.QuestStageGalfordOpen", QuestStage)

    static constexpr int SYSTEM = 1;
    static constexpr int MARKED_PLANET = 33;

    int ticks = 0;

    void update(QuestDefinition& quest) override;

private:
    static void placeGuards();
    static void sendConvoyShip();
};

}  // namespace definitions::quest
