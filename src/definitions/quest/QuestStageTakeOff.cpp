/*
 * Keeps no state of its own: update just asks whether the map is showing, so a stage that starts
 * there ends at its first update.
 */
#include "definitions/quest/QuestStageTakeOff.h"

#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

void QuestStageTakeOff::update(QuestDefinition&) {
    if (running().onMap()) done = true;
}

CORE_REGISTER(QuestStageTakeOff) {
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
