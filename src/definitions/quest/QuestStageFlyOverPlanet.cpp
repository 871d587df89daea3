#include "definitions/quest/QuestStageFlyOverPlanet.h"

#include "definitions/world/DockLocationDefinition.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageFlyOverPlanet::update(QuestDefinition&) {
    const auto gs = galaxyScene();
    if (!gs) return;
    setMarkerOnPlanet(planet);
    const auto& ship = gs->playerIcon;
    if (!ship) return;
    for (const auto& icon : gs->allPlanets)
        if (icon && icon->definition && icon->definition->number == planet && ship->onPlanet == icon && !ship->target)
            done = true;
}

CORE_REGISTER(QuestStageFlyOverPlanet) {
    CORE_ADD_FIELDS(QuestStageFlyOverPlanet, planet)
    b.save({"barText", "planet", "startDialog", "endDialog", "description", "payment"});
}

}  // namespace definitions::quest
