#include "definitions/quest/QuestStageGoToBar.h"

#include "panels/BarPanel.h"
#include "qor/game/EntityManager.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageGoToBar::update(QuestDefinition&) {
    if (galaxyScene()) {
        setMarkerOnPlanet(planet);
        return;
    }
    const auto ds = dockedScene();
    if (!ds || dockNumber(*ds) != planet) return;
    if (interfaceClear()) markerEntity = barLocation(*ds);
    if (!ds->entities->every<panels::BarPanel>()->empty()) done = true;
}

CORE_REGISTER(QuestStageGoToBar) {
    CORE_ADD_FIELDS(QuestStageGoToBar, planet)
    b.save({"barText", "startDialog", "endDialog", "planet", "description", "payment"});
}

}  // namespace definitions::quest
