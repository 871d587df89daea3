#pragma once
// A bare notice titled "SAVED". The editor can make one (GameEditor::createSaveDone) but
// opens none itself: the save panel shows the outcome.

#include <memory>
#include <string>

#include "qor/editor/Panel.h"

namespace qor::editor {

class PanelSaveDone : public Panel {
public:
    CORE_CLASS(PanelSaveDone, "qor.editor.PanelSaveDone", Panel)

    static std::shared_ptr<PanelSaveDone> create(const std::shared_ptr<tools::GUILayer>& guiLayer);

    std::string getName() const override { return "SAVED"; }
    int panelWidth() const override;
    int panelHeight() const override;
};

}  // namespace qor::editor
