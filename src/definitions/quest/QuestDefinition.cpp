#include "definitions/quest/QuestDefinition.h"

namespace definitions::quest {

CORE_SAVED(QuestDefinition, templateNumber, mainQuest, stage, stages)

}  // namespace definitions::quest
