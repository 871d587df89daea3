#include "definitions/quest/QuestStageAssassination.h"

#include "galaxy/NpcShipIcon.h"
#include "qor/Machine.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageAssassination::update(QuestDefinition&) {
    const auto gs = galaxyScene();
    if (!gs) return;
    if (ship && ship->getScene() != qor::Machine::currentlyUpdatingScene) ship = nullptr;
    if (!ship) {
        ship = gs->createNpcShip(true);
        return;
    }
    markerEntity = ship;
    if (ship->_removed && interfaceClear()) setDone();
}

CORE_REGISTER(QuestStageAssassination) {
    CORE_ADD_FIELDS(QuestStageAssassination, ship)
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
