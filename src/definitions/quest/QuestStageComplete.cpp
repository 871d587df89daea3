/*
 * Registers the resting stage and the names it saves, nothing more.
 */
#include "definitions/quest/QuestStageComplete.h"

namespace definitions::quest {


CORE_REGISTER(QuestStageComplete) {
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
