#pragma once
// After a delay a ship is placed at a planet, as a rule hunting the player, and the
// quest moves on at once, whether or not the planet lies in the system shown.

#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestStageFollowed : public QuestStage {
public:
    CORE_CLASS(QuestStageFollowed, "definitions.quest.QuestStageFollowed", QuestStage)

    int planet = 0;
    std::string name;
    int level = 0;
    int delay = 0;     // counted ticks before the ship is placed
    int faction = -1;  // -1: pirates
    int noFollow = 0;  // 0: it hunts the player; 1: never hostile; else neither
    EntityRef ship;  // the follower, once placed
    int ticks = 0;

    void update(QuestDefinition& quest) override;
};

}  // namespace definitions::quest
