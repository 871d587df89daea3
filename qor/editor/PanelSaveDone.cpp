/*
 * Builds a notice half the window's width and half its height; create makes the object first, then
 * runs the inherited construct on it.
 */
#include "qor/editor/PanelSaveDone.h"

#include "qor/Config.h"

namespace qor::editor {

std::shared_ptr<PanelSaveDone> PanelSaveDone::create(const std::shared_ptr<tools::GUILayer>& layers) {
    auto panel = std::make_shared<PanelSaveDone>();
    panel->construct(layers);
    return panel;
}

int PanelSaveDone::panelWidth() const { return Config::windowWidth / 2; }
int PanelSaveDone::panelHeight() const { return Config::windowHeight / 2; }

CORE_REGISTER(PanelSaveDone) {}

}  // namespace qor::editor
