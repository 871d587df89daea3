/*
 * Connects the general panel interface to the real panels and the display that holds their tabs.
 * After install, calls made through dialog::PanelView reach TabPanelView, which keeps no state and
 * looks up the display from the given scene each time. A null scene or a scene without a display
 * makes the tab calls do nothing.
 */
#include "panels/TabPanels.h"

#include <memory>

#include "core/Object.h"
#include "dialog/PanelView.h"
#include "gui/PlayerUserInterface.h"
#include "panels/DockedInfoPanel.h"
#include "panels/PanelBase.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"

namespace panels {

namespace {

using ScenePtr = dialog::PanelView::ScenePtr;

std::shared_ptr<gui::PlayerUserInterface> tabPanelsDisplay(const ScenePtr& scene) {
    // The docked, battle and galaxy scenes each keep their own display under this name.
    if (!scene) return nullptr;
    // The field is found by its name as text, so renaming it in a scene class breaks this lookup
    // without a compile error.
    return core::getField(*scene, "playerUserInterface").as<gui::PlayerUserInterface>();
}

class TabPanelView : public dialog::PanelView {
public:
    bool isPanel(const EntityPtr& e) const override { return std::dynamic_pointer_cast<PanelBase>(e) != nullptr; }
    // Returns the typeName of the last panel found, or nothing when none is open. The name is read
    // before the tab is cleared, while the panel is sure to be intact.
    std::optional<std::string> closePanels(const ScenePtr& scene) const override {
        std::optional<std::string> kind;
        if (!scene) return kind;
        for (const auto& e : *scene->entities->every<PanelBase>()) {
            kind = std::static_pointer_cast<PanelBase>(e)->typeName;
            if (const auto ui = tabPanelsDisplay(scene)) ui->clearActiveTab();
        }
        return kind;
    }
    void closeTab(const ScenePtr& scene) const override {
        if (const auto ui = tabPanelsDisplay(scene)) ui->clearActiveTab();
    }
    void openTab(const ScenePtr& scene, const std::string& name) const override {
        if (const auto ui = tabPanelsDisplay(scene)) ui->setActiveTabByName(name);
    }
    bool portInfoShown() const override { return DockedInfoPanel::canDisplayDockInfo(); }
};

}  // namespace

void TabPanels::install() { dialog::PanelView::install(std::make_unique<TabPanelView>()); }

}  // namespace panels
