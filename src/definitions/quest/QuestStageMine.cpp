#include "definitions/quest/QuestStageMine.h"

#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

namespace {

constexpr int DOCKED_TICKS = 200;

}  // namespace

bool QuestStageMine::handlePlanetPod(bool mining, int planetNumber) {
    if (!mining || planetNumber != planet) return false;
    if (endDialog.empty()) showFind(header, text, false);
    done = true;
    return true;
}

void QuestStageMine::update(QuestDefinition&) {
    if (galaxyScene()) setMarkerOnPlanet(planet);
    updateDocked();
}

void QuestStageMine::updateDocked() {
    const auto ds = dockedScene();
    if (!ds || !validPlanet(dockNumber(*ds)) || ds->ticks <= DOCKED_TICKS || ds->createdQuestPods) return;
    ds->createdQuestPods = true;
    createMiningPods(*ds);
}

void QuestStageMine::createMiningPods(scenes::DockedScene& ds) { sendPods(ds, true); }

CORE_REGISTER(QuestStageMine) {
    CORE_ADD_FIELDS(QuestStageMine, planet, header, text)
    b.save({"barText", "planet", "header", "text", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
