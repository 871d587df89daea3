/*
 * Fills in the three lines of the question and leaves the placing of the buttons to the base
 * panel.
 */
#include "qor/editor/PanelDelete.h"

#include "qor/Config.h"

namespace qor::editor {

std::shared_ptr<PanelDelete> PanelDelete::create(const std::shared_ptr<tools::GUILayer>& layers) {
    auto panel = std::make_shared<PanelDelete>();
    panel->construct(layers);
    return panel;
}

void PanelDelete::initialise() {
    // The pack name is copied into the text here, so levelName must be set after create and before
    // initialise.
    messageLines = {"Are you sure you want to delete this level pack?", "\"" + levelName + "\"",
                    "This can NOT be undone!"};
    strObjs.assign(messageLines.size(), nullptr);
    Panel::initialise();
}

int PanelDelete::panelWidth() const { return Config::windowHeight; }
int PanelDelete::panelHeight() const { return Config::windowHeight / 2; }

void PanelDelete::moveToDeleting() {
    loadingSprite = createLoadingIcon(0, 25);
    state = 1;
}

CORE_REGISTER(PanelDelete) {}

}  // namespace qor::editor
