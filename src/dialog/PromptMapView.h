#pragma once
// What the prompts, notices and panels see of the map they are shown over (the galaxy's
// overview or the map of one solar system), and the system map they may open. The map stands
// above them and gives its view once at start-up (install). Without one no scene is a map:
// every question answers "no" or "none" and no map is made.

#include <memory>
#include <vector>

#include "core/Installed.h"

namespace definitions::world {
class SpaceMapDefinition;
}
namespace galaxy {
class PlanetIcon;
class PlayerShipIcon;
}  // namespace galaxy
namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace dialog {

class PromptMapView : public core::Installed<PromptMapView> {
public:
    using ScenePtr = std::shared_ptr<qor::game::Scene>;
    using EntityPtr = std::shared_ptr<qor::game::Entity>;
    using MapDefinition = std::shared_ptr<definitions::world::SpaceMapDefinition>;
    using PlayerIcon = std::shared_ptr<galaxy::PlayerShipIcon>;
    using Planets = std::vector<std::shared_ptr<galaxy::PlanetIcon>>;

    PromptMapView() = default;
    PromptMapView(const PromptMapView&) = delete;
    PromptMapView& operator=(const PromptMapView&) = delete;
    virtual ~PromptMapView() = default;

    // The overview or a system's map.
    virtual bool isMap(const ScenePtr&) const { return false; }
    // The map of one solar system.
    virtual bool isSystemMap(const ScenePtr&) const { return false; }
    // The record the map shows; none outside a map or on a map without one.
    virtual MapDefinition definition(const ScenePtr&) const { return nullptr; }
    // The solar system a system's map shows, counted from 1; 0 outside a map.
    virtual int systemNumber(const ScenePtr&) const { return 0; }
    // Every planet, station and gate the map holds, in the map's order; none outside a map.
    virtual Planets planets(const ScenePtr&) const { return {}; }
    // The player's ship on the map; none outside a map.
    virtual PlayerIcon playerIcon(const ScenePtr&) const { return nullptr; }
    // The map's heads-up display; none outside a map.
    virtual EntityPtr display(const ScenePtr&) const { return nullptr; }
    // A new map of that solar system (counted from 1), the player's ship to start at that
    // planet; the caller puts it on the stack.
    virtual ScenePtr makeSystemMap(int world, int planet) const {
        (void)world;
        (void)planet;
        return nullptr;
    }
};

}  // namespace dialog
