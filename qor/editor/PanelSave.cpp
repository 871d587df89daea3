/*
 * Runs the save dialogue as a small state machine driven by the editor tick. State 0 takes a name
 * and hands it to the editor scene, or to saveFunc where there is none; moveToSaving then replaces
 * the box with a busy icon and sets state 1. When the save ends, done puts up the address or a
 * failure line and sets state 2. The same textField pointer serves the first and last states, so
 * each change of state removes the old box and clears the pointer.
 */
#include "qor/editor/PanelSave.h"

#include <algorithm>
#include <cctype>

#include "core/Number.h"
#include "qor/Config.h"
#include "qor/editor/GameEditor.h"
#include "qor/editor/LevelSet.h"
#include "qor/game/EntityHelper.h"
#include "qor/plugins/EntityButton.h"
#include "qor/templates/InputBox.h"
#include "qor/tools/ImageManager.h"

namespace qor::editor {

std::shared_ptr<PanelSave> PanelSave::create(const std::shared_ptr<tools::GUILayer>& layers) {
    auto panel = std::make_shared<PanelSave>();
    panel->construct(layers);
    return panel;
}

void PanelSave::construct(const std::shared_ptr<tools::GUILayer>& layers) {
    Panel::construct(layers);
    const double width = getWidth();
    // The horizontal ratio brings the picture to 0.6 of the window's width: with a window 800 wide
    // and a picture 600 wide it is 480 / 600 = 0.8. A width of 0 takes the ratio 1, which avoids a
    // division by zero.
    setImage(tools::ImageManager::scale9(getImage(), 100, 100, width > 0 ? Config::windowWidth * 0.6 / width : 1, 0.7));
    state = 0;
    saveName = "level pack";
}

std::string PanelSave::getName() const {
    std::string upper = saveName;
    // The unsigned char parameter matters: std::toupper is undefined for a negative char, which
    // bytes above 127 can be.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return "SAVE " + upper;
}

int PanelSave::panelWidth() const { return Config::windowHeight; }
int PanelSave::panelHeight() const { return Config::windowHeight / 2; }

std::string PanelSave::playAddress(const std::string& publicKey) { return Config::levelPlayUrl + publicKey + "/"; }

void PanelSave::initialise() {
    Panel::initialise();
    const auto ed = editorScene();
    // With no editor scene or no current level set the box starts empty, and OK does nothing until
    // a name is typed.
    const std::string name = ed && ed->currentLevelSet ? ed->currentLevelSet->name : "";
    textField = createInput(name, Config::windowWidth / 2.0, Config::windowHeight / 2.0);
    header = createHeader("Save Level", position->x, position->y - 60);
}

void PanelSave::editorUpdate() {
    Entity::editorUpdate();
    keepAddress();
    if (hit(ok)) {
        if (state == 0 && textField && !textField->getText().empty()) {
            const std::string name = textField->getText();
            // Either call may run done before it returns, which makes state 2, so state is tested
            // again afterwards: moveToSaving would otherwise disable the buttons after the save
            // had ended.
            if (const auto ed = editorScene()) ed->dosave(name);
            else if (saveFunc) saveFunc(name);
            // A save that has already ended leaves the panel showing its outcome.
            if (state == 0) moveToSaving();
        } else if (state == 2) {
            // Leaving at once keeps the cancel test below from removing the panel a second time.
            remove();
            return;
        }
    }
    if (hit(cancel)) remove();
}

// The address box takes typed text like any box; what is typed into it is undone.
void PanelSave::keepAddress() {
    // After a failed save there is no box and address_ is still empty, so nothing is held.
    if (state != 2 || !textField || address_.empty()) return;
    textField->editable = false;
    if (textField->getText() != address_) textField->setText(address_);
}

void PanelSave::moveToSaving() {
    ok->button->disable();
    cancel->button->disable();
    if (textField) textField->remove();
    textField = nullptr;
    loadingIcon = createLoadingIcon(core::toInt32(position->x), core::toInt32(position->y));
    state = 1;
}

bool PanelSave::done(const std::string& publicKey, bool saved) {
    // A save may end after the panel was closed; false reports that no outcome was shown.
    if (_removed) return false;
    if (loadingIcon) loadingIcon->getHelper()->fadeOut(30);
    loadingIcon = nullptr;
    // The name box is still here when done runs before moveToSaving.
    if (textField) textField->remove();
    textField = nullptr;
    if (saved) {
        // The whole address, unrestricted and uncut, which the designer can read but not edit.
        address_ = playAddress(publicKey);
        textField = templates::InputBox::create(address_, getScene(), 0, 300, 22, false);
        // The offsets are half of the 300 and 22 passed to create.
        textField->position->setValues(position->x - 150, position->y - 11);
        textField->setLayer(layer.lock());
        textField->setIsScreenCoordinates(true);
        textField->editable = false;
    } else {
        notSavedLine = createHeader("The level pack was not saved", position->x, position->y, 20, 0xFFFF8060u);
    }
    ok->button->enable();
    cancel->button->enable();
    state = 2;
    return true;
}

void PanelSave::_remove() {
    if (textField) textField->remove();
    if (notSavedLine) notSavedLine->remove();
    if (loadingIcon) loadingIcon->remove();
    Panel::_remove();
}

CORE_REGISTER(PanelSave) {}

}  // namespace qor::editor
