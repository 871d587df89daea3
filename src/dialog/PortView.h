#pragma once
// What the prompts, notices and panels see of the port they are shown in (the scene of a ship
// landed at a dock), and the few things they make the port do. The port stands above them and
// gives its view once at start-up (install). Without one no scene is a port: every question
// answers "no" or "none" and every act does nothing.

#include <memory>
#include <optional>

#include "core/Installed.h"

namespace definitions::event {
class EventDefinition;
}
namespace definitions::world {
class DockLocationDefinition;
}
namespace qor::game {
class Scene;
}

namespace dialog {

class PortView : public core::Installed<PortView> {
public:
    using ScenePtr = std::shared_ptr<qor::game::Scene>;
    using Dock = std::shared_ptr<definitions::world::DockLocationDefinition>;
    using Event = std::shared_ptr<definitions::event::EventDefinition>;

    PortView() = default;
    PortView(const PortView&) = delete;
    PortView& operator=(const PortView&) = delete;
    virtual ~PortView() = default;

    virtual bool isPort(const ScenePtr&) const { return false; }
    // The port's place among the galaxy's dock locations; none outside a port.
    virtual std::optional<int> dockNumber(const ScenePtr&) const { return std::nullopt; }
    // The record of the dock the port shows; none outside a port.
    virtual Dock dock(const ScenePtr&) const { return nullptr; }
    // The panic the port is in; none without one.
    virtual Event panicEvent(const ScenePtr&) const { return nullptr; }
    // The ship has begun its take-off.
    virtual bool takingOff(const ScenePtr&) const { return false; }
    // The ship's take-off starts (from its first tick again, when under way).
    virtual void startTakeOff(const ScenePtr&) const {}
    // As the docking button: the take-off with its save or, once under way, the leave.
    virtual void flyOff(const ScenePtr&) const {}
    // The port mends the hull for nothing.
    virtual bool repairFree(const ScenePtr&) const { return false; }
    // The port's automatic hull repair, done now.
    virtual void repairHull(const ScenePtr&) const {}
};

}  // namespace dialog
