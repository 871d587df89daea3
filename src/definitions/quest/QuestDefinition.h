#pragma once
// A quest the player holds. What stands here is what the player's record asks of it: its
// template number, whether it is the story quest, its stages and the index of the running
// one, its per-tick step while it is the current quest and its set-up after a profile is
// read. The stages' logic, texts and rewards arrive with the quests.

#include <memory>
#include <vector>

#include "core/Object.h"
#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

class QuestDefinition : public core::Object {
public:
    CORE_CLASS(QuestDefinition, "definitions.quest.QuestDefinition", core::Object)

    int templateNumber = 0;  // the quest's template in the quest table
    bool mainQuest = false;  // the story quest
    int stage = 0;           // index of the running stage in `stages`
    std::vector<std::shared_ptr<QuestStage>> stages;

    // Once per tick while it is the current quest and the scene is not paused.
    virtual void update() {}
    // After the profile holding it was read.
    virtual void setup() {}
};

}  // namespace definitions::quest
