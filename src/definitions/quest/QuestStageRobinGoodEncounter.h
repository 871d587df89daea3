#pragma once
// A scene of the story on the map of the fourth system: the outlaw "Robin Good" faces
// four Tricorp ships, which blow up one after the other between dialogs, and any Tricorp
// ship still on the map then limps away. Its count moves only while the interface is
// clear, and waits for the player to come near the outlaw. The ships are held weakly: they
// belong to the map, which frees them when it is left.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageRobinGoodEncounter : public QuestStage {
public:
    CORE_CLASS(QuestStageRobinGoodEncounter, "definitions.quest.QuestStageRobinGoodEncounter", QuestStage)

    static constexpr int SYSTEM = 4;
    static constexpr int OUTLAW_PLANET = 3002;
    static constexpr double NEAR = 400;

    int ticks = 0;
    EntityRef robinShip;
    std::vector<EntityRef> tricorpShips;

    void update(QuestDefinition& quest) override;

private:
    void placeShips();
    EntityPtr stationaryShip(int faction, double multiplier, int planetNumber);
    bool playerNear() const;
    void sendTricorpAway();
};

}  // namespace definitions::quest
