/*
 * Answers as if there were no map: the arguments are ignored, and the system is 0, the planet
 * null.
 */
#include "base/MapView.h"

namespace base {

bool MapView::isMap(const qor::game::Scene*) const { return false; }
bool MapView::showsSolarSystem(const qor::game::Scene&) const { return false; }
int MapView::systemShown(const qor::game::Scene&) const { return 0; }
std::shared_ptr<qor::game::Entity> MapView::planetOfDock(const qor::game::Scene&, int) const { return nullptr; }

}  // namespace base
