/*
 * Answers questions about a scene by casting it to BattleScene or DockedScene, with false, 0 or
 * null when the kind does not fit. Two methods act instead of answering, takeOff and
 * raiseSearchPanel, and both do nothing outside a docked scene. takeOff writes the same counter
 * that takeOffTicks reads, so the scene itself carries the state between calls.
 */
#include "scenes/ObjectsSceneView.h"

#include <memory>

#include "chance/ChancePanelBase.h"
#include "definitions/world/DockLocationDefinition.h"
#include "dialog/DialogContainer.h"
#include "dialog/DialogPrompt.h"
#include "gui/QuitToMenu.h"
#include "panels/PanelBase.h"
#include "qor/game/EntityManager.h"
#include "scenes/BattleScene.h"
#include "scenes/DockedScene.h"

namespace scenes {

void ObjectsSceneView::install() { objects::SceneView::install(std::make_unique<ObjectsSceneView>()); }

bool ObjectsSceneView::isBattle(const qor::game::Scene& scene) const {
    return dynamic_cast<const BattleScene*>(&scene) != nullptr;
}

// The pointer leads to the scene's own list, not a copy, so it must not be kept beyond the scene's
// life.
const std::vector<int>* ObjectsSceneView::colourCast(const qor::game::Scene& scene) const {
    if (const auto* battle = dynamic_cast<const BattleScene*>(&scene)) return &battle->coloring;
    if (const auto* docked = dynamic_cast<const DockedScene*>(&scene)) return &docked->coloring;
    return nullptr;
}

bool ObjectsSceneView::isMainMenu(const qor::game::Scene* scene) const { return gui::QuitToMenu::isMainMenu(scene); }

bool ObjectsSceneView::isPort(const qor::game::Scene& scene) const {
    return dynamic_cast<const DockedScene*>(&scene) != nullptr;
}

int ObjectsSceneView::portNumber(const qor::game::Scene& scene) const {
    const auto* docked = dynamic_cast<const DockedScene*>(&scene);
    return docked ? docked->worldNumber : 0;
}

bool ObjectsSceneView::portIsDead(const qor::game::Scene& scene) const {
    const auto* docked = dynamic_cast<const DockedScene*>(&scene);
    // A docked scene without a definition counts as not dead.
    return docked && docked->definition && docked->definition->dead;
}

int ObjectsSceneView::takeOffTicks(const qor::game::Scene& scene) const {
    const auto* docked = dynamic_cast<const DockedScene*>(&scene);
    return docked ? docked->flyingOff : 0;
}

bool ObjectsSceneView::portPanelOpen(const qor::game::Scene& scene) const {
    if (!isPort(scene)) return false;
    // The list can still hold panels already marked as removed, so finding one is not enough: only
    // an unmarked panel counts as open.
    for (const auto& e : *scene.entities->every<panels::PanelBase>())
        if (!e->_removed) return true;
    return false;
}

bool ObjectsSceneView::promptShown(const qor::game::Scene& scene) const {
    // Unlike portPanelOpen this works in a scene of any kind. The two classes are searched in
    // turn, and the first entity not marked as removed settles it.
    for (const auto* cls : {&dialog::DialogPrompt::staticClass(), &dialog::DialogContainer::staticClass()})
        for (const auto& e : *scene.entities->every(*cls))
            if (!e->_removed) return true;
    return false;
}

void ObjectsSceneView::takeOff(qor::game::Scene& scene) const {
    // Sets the counter to 1 whatever it held, so a second call during a take-off puts it back to
    // 1.
    if (auto* docked = dynamic_cast<DockedScene*>(&scene)) docked->flyingOff = 1;
}

void ObjectsSceneView::raiseSearchPanel(qor::game::Scene& scene, bool nothing) const {
    if (auto* docked = dynamic_cast<DockedScene*>(&scene))
        chance::ChancePanelBase::createRandomlyOnDeadPlanet(nothing, docked->playerShipIcon, docked->enemyShipIcon);
}

}  // namespace scenes
