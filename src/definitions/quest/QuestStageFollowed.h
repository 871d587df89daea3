#pragma once
// After a delay a ship is placed at a planet, as a rule hunting the player. A hunter keeps
// the step while it is after the player: the tracker tells of it and points at it, and the
// step ends when it has met the player, whichever way the meeting ended (beaten, beating
// him, or talked past), or when it is left behind on another map; from then on it is an
// ordinary ship of the map that no longer follows him everywhere. A ship that does not hunt,
// or one whose planet is not on the map shown, ends the step as it is placed.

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
    bool hunting = false;  // a hunter was placed: the step waits for it to meet the player
    int ticks = 0;

    void update(QuestDefinition& quest) override;

private:
    // The hunter's step: the arrow on it until it has met the player.
    void followHunter();
    // Places the follower; whether it hunts the player.
    bool placeShip();
};

}  // namespace definitions::quest
