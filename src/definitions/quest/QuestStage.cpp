#include "definitions/quest/QuestStage.h"

namespace definitions::quest {

CORE_FIELDS(QuestStage, done)

}  // namespace definitions::quest
