/*
 * Default answers for the quest guide. With isMap false, QuestLogic skips its help box update and
 * escape pod markers.
 */
#include "base/QuestGuideMapView.h"

namespace base {

bool QuestGuideMapView::isMap(const qor::game::Scene*) const { return false; }
bool QuestGuideMapView::showsSolarSystem(const qor::game::Scene&) const { return false; }
int QuestGuideMapView::systemShown(const qor::game::Scene&) const { return 0; }
std::shared_ptr<qor::game::Entity> QuestGuideMapView::planetOfDock(const qor::game::Scene&, int) const { return nullptr; }

}  // namespace base
