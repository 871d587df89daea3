#include "definitions/quest/QuestStageTakeOff.h"

#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageTakeOff::update(QuestDefinition&) {
    if (galaxyScene()) done = true;
}

CORE_REGISTER(QuestStageTakeOff) {
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
