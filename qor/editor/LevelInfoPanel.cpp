/*
 * Opens two text boxes filled from the current level and, on OK, copies their text back into it.
 * The level is looked up again at that moment rather than kept from opening, and when there is
 * none the panel just closes.
 */
#include "qor/editor/LevelInfoPanel.h"

#include "qor/Config.h"
#include "qor/editor/GameEditor.h"
#include "qor/editor/Level.h"
#include "qor/templates/InputBox.h"

namespace qor::editor {

std::shared_ptr<LevelInfoPanel> LevelInfoPanel::create(const std::shared_ptr<tools::GUILayer>& layers) {
    auto panel = std::make_shared<LevelInfoPanel>();
    panel->construct(layers);
    return panel;
}

void LevelInfoPanel::initialise() {
    Panel::initialise();
    const double W = Config::windowWidth;
    levelName = createInput("levelName", W / 2, 200);
    data = createInput("briefing", W / 2, 300, 500, 300, 112, false);
    const auto ed = editorScene();
    const auto level = ed ? ed->getCurrentLevel() : nullptr;
    if (!level) return;
    levelName->setText(level->name);
    data->setText(level->data);
}

// Cancel is read first: a tick in which both report a hit cancels.
void LevelInfoPanel::editorUpdate() {
    Entity::editorUpdate();
    if (hit(cancel)) {
        remove();
        return;
    }
    if (!hit(ok)) return;
    const auto ed = editorScene();
    if (const auto level = ed ? ed->getCurrentLevel() : nullptr) {
        level->name = levelName->getText();
        level->data = data->getText();
    }
    remove();
}

void LevelInfoPanel::_remove() {
    // The boxes are made by initialise, so they are null if the panel is removed before that; the
    // base then removes the buttons and pops the layer.
    if (levelName) levelName->remove();
    if (data) data->remove();
    Panel::_remove();
}

CORE_REGISTER(LevelInfoPanel) {}

}  // namespace qor::editor
