#pragma once
// A quest the player holds or is offered. What stands here is what the player's record and
// the bar ask of it: its template number, whether it is the story quest, its per-tick step
// and set-up, its texts and rewards, its stages, the bar person who offers it, and the
// dialog played on acceptance. The stage kinds, the quest table and its loading arrive with
// the quests.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace base {
class BarPerson;
}

namespace definitions::quest {

class QuestStage;

class QuestDefinition : public core::Object {
public:
    CORE_CLASS(QuestDefinition, "definitions.quest.QuestDefinition", core::Object)

    using Ptr = std::shared_ptr<QuestDefinition>;
    using People = std::vector<std::shared_ptr<base::BarPerson>>;

    int templateNumber = 0;  // the quest's template in the quest table
    bool mainQuest = false;  // the story quest
    std::string name;
    int reward = 0;
    int fakeReward = 0;     // shown instead of the reward when above 0
    bool accepted = true;   // false while it is only offered in a bar
    std::shared_ptr<base::BarPerson> barPerson;
    std::string barName;
    std::string barOccupation;
    int stage = 0;  // the current stage
    std::vector<std::shared_ptr<QuestStage>> stages;
    std::string branch;
    int acceptDialog = 0;  // 0 for none, else the dialog number + 1
    std::string dialogFile;
    int planet = -1;  // the port whose bar offers it

    // Once per tick while it is the current quest and the scene is not paused.
    virtual void update() {}
    // After the profile holding it was read.
    virtual void setup() {}
    // The side missions offered in that port's bar, each a fresh copy.
    static std::vector<Ptr> getQuestsForPlanet(int port);
    // The people the quest places in that port's bar now.
    virtual People getBarPeople(int port) const;
    // On its last stage.
    virtual bool complete() const { return stage + 1 == static_cast<int>(stages.size()); }
    // A running copy for the player, and its start.
    virtual Ptr copyForNewQuest() const;
    virtual void init() {}
};

}  // namespace definitions::quest
