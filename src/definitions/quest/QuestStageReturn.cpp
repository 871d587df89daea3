#include "definitions/quest/QuestStageReturn.h"

#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestDefinition.h"
#include "panels/BarItem.h"
#include "panels/BarPanel.h"
#include "qor/game/EntityManager.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace definitions::quest {

void QuestStageReturn::update(QuestDefinition& quest) {
    // A quest nobody handed out has no giver to return to: nothing is marked, it waits.
    if (!quest.barPerson) return;
    const int giver = quest.barPerson->planetNumber;
    if (galaxyScene()) {
        setMarkerOnPlanet(giver);
        return;
    }
    const auto ds = dockedScene();
    if (!ds) return;
    if (dockNumber(*ds) == giver && interfaceClear()) markerEntity = barLocation(*ds);
    for (const auto& entity : *ds->entities->every<panels::BarPanel>())
        for (const auto& item : std::static_pointer_cast<panels::BarPanel>(entity)->allBarItems)
            if (item && item->quest.get() == &quest) markerEntity = item;
}

CORE_REGISTER(QuestStageReturn) { b.save({"barText", "startDialog", "endDialog", "description", "payment"}); }

}  // namespace definitions::quest
