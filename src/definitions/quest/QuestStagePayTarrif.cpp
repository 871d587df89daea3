#include "definitions/quest/QuestStagePayTarrif.h"

#include "base/WorldData.h"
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
    const auto world = base::WorldData::_singleton;
    if (!scenes.inPort() || scenes.portTicks() <= DOCKED_TICKS || dockNumber() != planet || !world || !world->player)
        return;
    auto& player = *world->player;
    if (player.money < tarrif) {
        if (dockedSceneLeaving) return;
        showDialog(insufficientDialog - 1, true);
        scenes.leavePort();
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
