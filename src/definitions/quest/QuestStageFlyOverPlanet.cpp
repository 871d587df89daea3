/*
 * While the map is shown, keeps the marker on the planet and asks of each icon found for its
 * number whether the player rests there; one yes ends the stage.
 */
#include "definitions/quest/QuestStageFlyOverPlanet.h"

#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

void QuestStageFlyOverPlanet::update(QuestDefinition&) {
    auto& scenes = running();
    if (!scenes.onMap()) return;
    setMarkerOnPlanet(planet);
    scenes.eachPlanet(planet, QuestScenes::PlanetBy::Dock, [this, &scenes](const EntityPtr& icon) {
        if (scenes.playerRestsAt(icon)) done = true;
    });
}

CORE_REGISTER(QuestStageFlyOverPlanet) {
    CORE_ADD_FIELDS(QuestStageFlyOverPlanet, planet)
    b.save({"barText", "planet", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
