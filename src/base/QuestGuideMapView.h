#pragma once
// What the quest guide asks of the galaxy map it points about on: whether a scene is the map,
// which solar system the map shows, and the planet there that holds a given dock. The scenes
// install the answers once at start-up; until then no scene is the map.

#include <memory>

#include "core/Installed.h"

namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace base {

class QuestGuideMapView : public core::Installed<QuestGuideMapView> {
public:
    virtual ~QuestGuideMapView() = default;

    virtual bool isMap(const qor::game::Scene* scene) const;
    // The map shows one solar system, not the whole galaxy.
    virtual bool showsSolarSystem(const qor::game::Scene& map) const;
    // The solar system the map shows, counted from 1.
    virtual int systemShown(const qor::game::Scene& map) const;
    // The icon of the planet of the system shown that holds the dock, or null.
    virtual std::shared_ptr<qor::game::Entity> planetOfDock(const qor::game::Scene& map, int dock) const;
};

}  // namespace base
