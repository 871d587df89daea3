#include "objects/SceneView.h"

namespace objects {

namespace {
std::unique_ptr<const SceneView>& sceneViewInstalled() {
    static std::unique_ptr<const SceneView> view = std::make_unique<SceneView>();
    return view;
}
}  // namespace

bool SceneView::isBattle(const qor::game::Scene&) const { return false; }
const std::vector<int>* SceneView::colourCast(const qor::game::Scene&) const { return nullptr; }
bool SceneView::isMainMenu(const qor::game::Scene*) const { return false; }
bool SceneView::isPort(const qor::game::Scene&) const { return false; }
int SceneView::portNumber(const qor::game::Scene&) const { return 0; }
bool SceneView::portIsDead(const qor::game::Scene&) const { return false; }
int SceneView::takeOffTicks(const qor::game::Scene&) const { return 0; }
bool SceneView::portPanelOpen(const qor::game::Scene&) const { return false; }
// Without a view given no scene is a port: nothing to take off from.
void SceneView::takeOff(qor::game::Scene&) const {}
// No port without a view given: nothing to raise a search panel for.
void SceneView::raiseSearchPanel(qor::game::Scene&, bool) const {}

const SceneView& SceneView::installed() { return *sceneViewInstalled(); }

void SceneView::install(std::unique_ptr<const SceneView> view) {
    sceneViewInstalled() = view ? std::move(view) : std::make_unique<SceneView>();
}

}  // namespace objects
