#pragma once
// One stage of a quest. What stands here is what the map's quest guidance and the bar read
// of the running stage: what it points at (one entity or a list of them, chosen by the stage
// while it runs), its instruction text, the text of its remaining time, whether it is done
// (set to finish the stage on the quest's next update) and the text it gives a bar person.
// The stage kinds and their logic arrive with the quests.

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"

namespace qor::game {
class Entity;
}

namespace definitions::quest {

class QuestStage : public core::Object {
public:
    CORE_CLASS(QuestStage, "definitions.quest.QuestStage", core::Object)

    using Markers = std::shared_ptr<std::vector<std::shared_ptr<qor::game::Entity>>>;

    std::shared_ptr<qor::game::Entity> markerEntity;  // the one thing to point at, or none
    Markers markerEntities;                           // or several, or none
    std::string description;                          // the stage's instruction
    bool done = false;

    // The stage's remaining time as shown to the player; empty when it shows none.
    virtual std::string getTimeDisplay() { return ""; }
    // The text the stage gives the bar person of that name; none in the base.
    virtual std::string overrideText(const std::string&) const { return ""; }
};

}  // namespace definitions::quest
