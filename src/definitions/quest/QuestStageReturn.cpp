#include "definitions/quest/QuestStageReturn.h"

#include "definitions/quest/BarPerson.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/quest/QuestScenes.h"

namespace definitions::quest {

void QuestStageReturn::update(QuestDefinition& quest) {
    // A quest nobody handed out has no giver to return to: nothing is marked, it waits.
    if (!quest.barPerson) return;
    const int giver = quest.barPerson->planetNumber;
    auto& scenes = running();
    if (scenes.onMap()) {
        setMarkerOnPlanet(giver);
        return;
    }
    if (!scenes.inPort()) return;
    if (dockNumber() == giver && interfaceClear()) markerEntity = scenes.barLocation();
    scenes.eachBarRow([this, &quest](const QuestScenes::BarRow& row) {
        if (row.quest == &quest) markerEntity = row.row;
    });
}

CORE_REGISTER(QuestStageReturn) { b.save({"barText", "startDialog", "endDialog", "description", "payment"}); }

}  // namespace definitions::quest
