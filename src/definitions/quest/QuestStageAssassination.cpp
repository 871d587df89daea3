/*
 * On the map, each update takes one of three paths: it marks the living ship, ends the stage once
 * that ship has gone, or has a new one spawned.
 */
#include "definitions/quest/QuestStageAssassination.h"

#include "definitions/quest/QuestScenes.h"
#include "qor/game/Entity.h"

namespace definitions::quest {

void QuestStageAssassination::update(QuestDefinition&) {
    auto& scenes = running();
    if (!scenes.onMap()) return;
    if (const auto target = aliveHere(ship)) {
        markerEntity = target;
        return;
    }
    if (goneHere(ship, shipMap)) {
        // The ending waits for a clear interface, and the return below keeps a replacement from
        // being spawned meanwhile.
        if (interfaceClear()) setDone();
        return;
    }
    const auto made = scenes.makeShip(QuestScenes::ShipMake::Spawned);
    ship = made;
    if (made) shipMap = runningScene();
}

CORE_REGISTER(QuestStageAssassination) {
    CORE_ADD_FIELDS(QuestStageAssassination, ship)
    b.save({"barText", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
