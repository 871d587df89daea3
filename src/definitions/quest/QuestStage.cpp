#include "definitions/quest/QuestStage.h"

#include "qor/game/Entity.h"

namespace definitions::quest {

CORE_REGISTER(QuestStage) {
    CORE_ADD_FIELDS(QuestStage, markerEntity, markerEntities, done)
    CORE_SAVE(QuestStage, description)
}

}  // namespace definitions::quest
