#pragma once
// Asks for the pack's name and saves the pack; while the save runs both buttons are off and
// a busy sign turns; then it shows the address at which the saved pack is played, or, when
// the service did not store the pack, says so. OK or cancel then closes it.

#include <functional>
#include <memory>
#include <string>

#include "qor/editor/Panel.h"

namespace qor::editor {

class PanelSave : public Panel {
public:
    CORE_CLASS(PanelSave, "qor.editor.PanelSave", Panel)

    static std::shared_ptr<PanelSave> create(const std::shared_ptr<tools::GUILayer>& guiLayer);
    void construct(const std::shared_ptr<tools::GUILayer>& guiLayer);

    // The name box, and after a save the address box.
    std::shared_ptr<templates::InputBox> textField;
    // Saves under the typed name when the panel is not in the editor.
    std::function<void(const std::string&)> saveFunc;
    int state = 0;  // 0 asking for the name, 1 saving, 2 done
    game::Entity::Ptr loadingIcon;
    std::string saveName = "level pack";
    game::Entity::Ptr notSavedLine;  // shown when the service did not store the pack

    void initialise() override;
    void editorUpdate() override;
    void _remove() override;
    std::string getName() const override;
    int panelWidth() const override;
    int panelHeight() const override;
    // The save has ended: stored under the public key, or not stored at all.
    virtual bool done(const std::string& publicKey, bool saved = true);
    virtual void moveToSaving();

    // Where a pack saved under the key is played.
    static std::string playAddress(const std::string& publicKey);

private:
    void keepAddress();
    std::string address_;
};

}  // namespace qor::editor
