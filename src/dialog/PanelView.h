#pragma once
// The panels that the heads-up display's tabs open (market, cargo, bar, map...), as the
// prompts and the display see them. The panels stand above both and give this once at
// start-up (install). Without it nothing is a panel, none is closed and no tab opens.

#include <memory>
#include <optional>
#include <string>

#include "core/Installed.h"

namespace qor::game {
class Entity;
class Scene;
}  // namespace qor::game

namespace dialog {

class PanelView : public core::Installed<PanelView> {
public:
    using ScenePtr = std::shared_ptr<qor::game::Scene>;
    using EntityPtr = std::shared_ptr<qor::game::Entity>;

    PanelView() = default;
    PanelView(const PanelView&) = delete;
    PanelView& operator=(const PanelView&) = delete;
    virtual ~PanelView() = default;

    virtual bool isPanel(const EntityPtr&) const { return false; }
    // Closes the scene's open panels through its display's tabs: the kind of the last one
    // ("Market", "Cargo"...), none when none was open.
    virtual std::optional<std::string> closePanels(const ScenePtr&) const { return std::nullopt; }
    // Closes the open tab of the scene's display, if any.
    virtual void closeTab(const ScenePtr& /*scene*/) const {}
    // Opens the tab of that name on the scene's display.
    virtual void openTab(const ScenePtr& scene, const std::string& name) const {
        (void)scene;
        (void)name;
    }
    // The current scene is a port with a page of information to show.
    virtual bool portInfoShown() const { return false; }
};

}  // namespace dialog
