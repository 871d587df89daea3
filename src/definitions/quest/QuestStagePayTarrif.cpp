/*
 * On the map the stage marks the planet; once docked there long enough, it either takes the money
 * and ends, or shows the refusal and makes the ship leave. dockedSceneLeaving links the two
 * halves: set by a refusal, cleared on the map.
 */
#include "definitions/quest/QuestStagePayTarrif.h"

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

void QuestStagePayTarrif::update(QuestDefinition&) {
    auto& scenes = running();
    if (scenes.onMap()) {
        dockedSceneLeaving = false;
        setMarkerOnPlanet(planet);
        return;
    }
    const auto running = GameWorld::currentPlayer();
    if (!scenes.inPort() || scenes.portTicks() <= DOCKED_TICKS || dockNumber() != planet || !running) return;
    auto& player = *running;
    // The exact sum is enough: with a tariff of 500, holding 500 pays and 499 is refused.
    if (player.money < tarrif) {
        // The port may still be up for some ticks after leavePort; this keeps the dialog from
        // opening again.
        if (dockedSceneLeaving) return;
        showDialog(insufficientDialog - 1, true);
        scenes.leavePort();
        dockedSceneLeaving = true;
        return;
    }
    showDialog(sufficientDialog - 1, true);
    // Widened to 64 bits before the minus, so the negation cannot overflow an int.
    player.changeMoney(-std::int64_t{tarrif});
    done = true;
}

// The ship must reach the planet first; then the dues must be held.
StepWait QuestStagePayTarrif::waitsOn(const character::PlayerDefinition& player) {
    if (auto wait = QuestStage::waitsOn(player)) return wait;
    return StepWait::money(tarrif, false, player);
}

CORE_REGISTER(QuestStagePayTarrif) {
    CORE_ADD_FIELDS(QuestStagePayTarrif, planet, tarrif, sufficientDialog, insufficientDialog, dockedSceneLeaving)
    b.save({"barText", "startDialog", "endDialog", "description", "planet", "tarrif", "sufficientDialog",
            "insufficientDialog", "payment"});
}

}  // namespace definitions::quest
