#include "definitions/quest/QuestStagePayTarrif.h"

#include "definitions/GameWorld.h"
#include "definitions/character/PlayerDefinition.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStagePayTarrif::update(QuestDefinition&) {
    if (galaxyScene()) {
        dockedSceneLeaving = false;
        setMarkerOnPlanet(planet);
        return;
    }
    const auto ds = dockedScene();
    const auto running = GameWorld::currentPlayer();
    if (!ds || ds->ticks <= DOCKED_TICKS || dockNumber(*ds) != planet || !running) return;
    auto& player = *running;
    if (player.money < tarrif) {
        if (dockedSceneLeaving) return;
        showDialog(insufficientDialog - 1, true);
        ds->flyingOff = 1;
        dockedSceneLeaving = true;
        return;
    }
    showDialog(sufficientDialog - 1, true);
    player.changeMoney(-std::int64_t{tarrif});
    done = true;
}

CORE_REGISTER(QuestStagePayTarrif) {
    CORE_ADD_FIELDS(QuestStagePayTarrif, planet, tarrif, sufficientDialog, insufficientDialog, dockedSceneLeaving)
    b.save({"barText", "startDialog", "endDialog", "description", "planet", "tarrif", "sufficientDialog",
            "insufficientDialog", "payment"});
}

}  // namespace definitions::quest
