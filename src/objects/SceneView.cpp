#include "objects/SceneView.h"

namespace objects {

bool SceneView::isBattle(const qor::game::Scene&) const { return false; }
const std::vector<int>* SceneView::colourCast(const qor::game::Scene&) const { return nullptr; }
bool SceneView::isMainMenu(const qor::game::Scene*) const { return false; }
bool SceneView::isPort(const qor::game::Scene&) const { return false; }
int SceneView::portNumber(const qor::game::Scene&) const { return 0; }
bool SceneView::portIsDead(const qor::game::Scene&) const { return false; }
int SceneView::takeOffTicks(const qor::game::Scene&) const { return 0; }
bool SceneView::portPanelOpen(const qor::game::Scene&) const { return false; }
bool SceneView::promptShown(const qor::game::Scene&) const { return false; }
// Without a view given no scene is a port: nothing to take off from.
void SceneView::takeOff(qor::game::Scene&) const {}
// No port without a view given: nothing to raise a search panel for.
void SceneView::raiseSearchPanel(qor::game::Scene&, bool) const {}

}  // namespace objects
