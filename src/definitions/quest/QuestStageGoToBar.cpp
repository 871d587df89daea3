/*
 * Leads the player in two steps, first to the planet on the map, then to the bar in its port, and
 * ends once that bar is open.
 */
#include "definitions/quest/QuestStageGoToBar.h"

#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

void QuestStageGoToBar::update(QuestDefinition&) {
    auto& scenes = running();
    if (scenes.onMap()) {
        setMarkerOnPlanet(planet);
        return;
    }
    if (!scenes.inPort() || dockNumber() != planet) return;
    // Only the marker needs a clear interface; the test below does not.
    if (interfaceClear()) markerEntity = scenes.barLocation();
    if (scenes.barOpen()) done = true;
}

CORE_REGISTER(QuestStageGoToBar) {
    CORE_ADD_FIELDS(QuestStageGoToBar, planet)
    b.save({"barText", "startDialog", "endDialog", "planet", "description", "payment"});
}

}  // namespace definitions::quest
