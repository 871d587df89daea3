/*
 * While the player is docked at a valid planet, update sends the pods down once; what they bring
 * back arrives separately through handlePlanetPod, which ends the stage.
 */
#include "definitions/quest/QuestStageMine.h"

#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

bool QuestStageMine::handlePlanetPod(bool mining, int planetNumber) {
    if (!mining || planetNumber != planet) return false;
    // A stage with an end dialog skips the find window and leaves the telling to that dialog.
    if (endDialog.empty()) showFind(header, text, false);
    done = true;
    return true;
}

void QuestStageMine::update(QuestDefinition&) {
    if (running().onMap()) setMarkerOnPlanet(planet);
    updateDocked();
}

void QuestStageMine::updateDocked() {
    // questPodsSent keeps later ticks of the same stay from launching again.
    auto& scenes = running();
    if (!scenes.inPort() || !validPlanet(dockNumber()) || scenes.portTicks() <= DOCKED_TICKS || scenes.questPodsSent())
        return;
    createMiningPods();
}

void QuestStageMine::createMiningPods() { running().sendQuestPods(true); }

CORE_REGISTER(QuestStageMine) {
    CORE_ADD_FIELDS(QuestStageMine, planet, header, text)
    b.save({"barText", "planet", "header", "text", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
