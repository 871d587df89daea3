#include "definitions/quest/QuestStageAssassination.h"

#include "galaxy/NpcShipIcon.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageAssassination::update(QuestDefinition&) {
    const auto gs = galaxyScene();
    if (!gs) return;
    if (const auto target = aliveHere(ship)) {
        markerEntity = target;
        return;
    }
    if (goneHere(ship, shipMap)) {
        if (interfaceClear()) setDone();
        return;
    }
    const auto made = gs->createNpcShip(true);
    ship = made;
    if (made) shipMap = gs;
}

CORE_REGISTER(QuestStageAssassination) {
    CORE_ADD_FIELDS(QuestStageAssassination, ship)
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
