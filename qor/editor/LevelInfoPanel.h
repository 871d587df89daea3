#pragma once
// The panel that edits the name and the briefing text of the level being edited: OK writes
// both into the level record, cancel leaves it as it was.

#include <memory>

#include "qor/editor/Panel.h"

namespace qor::editor {

class LevelInfoPanel : public Panel {
public:
    CORE_CLASS(LevelInfoPanel, "qor.editor.LevelInfoPanel", Panel)

    static std::shared_ptr<LevelInfoPanel> create(const std::shared_ptr<tools::GUILayer>& guiLayer);

    std::shared_ptr<templates::InputBox> levelName;
    std::shared_ptr<templates::InputBox> data;  // the briefing

    void initialise() override;
    void editorUpdate() override;
    void _remove() override;
};

}  // namespace qor::editor
