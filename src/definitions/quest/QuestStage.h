#pragma once
// One stage of a quest. What stands here is what the bar asks of it: whether it is done (set
// to finish the stage on the quest's next update) and the text it gives a bar person. The
// stage kinds arrive with the quests.

#include <string>

#include "core/Object.h"

namespace definitions::quest {

class QuestStage : public core::Object {
public:
    CORE_CLASS(QuestStage, "definitions.quest.QuestStage", core::Object)

    bool done = false;

    // The text the stage gives the bar person of that name; none in the base.
    virtual std::string overrideText(const std::string&) const { return ""; }
};

}  // namespace definitions::quest
