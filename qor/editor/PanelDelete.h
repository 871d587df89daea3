#pragma once
// Asks to confirm the deletion of a level pack. The game-data service has no delete
// request, so nothing opens this panel and its buttons change nothing: it keeps the pack's
// name and keys and its three message lines for a deletion to come.

#include <memory>
#include <string>
#include <vector>

#include "qor/editor/Panel.h"

namespace qor::editor {

class PanelDelete : public Panel {
public:
    CORE_CLASS(PanelDelete, "qor.editor.PanelDelete", Panel)

    static std::shared_ptr<PanelDelete> create(const std::shared_ptr<tools::GUILayer>& guiLayer);

    std::string levelName;
    std::vector<std::string> messageLines;
    std::vector<game::Entity::Ptr> strObjs;  // one slot per message line
    int state = 0;                           // 0 asking, 1 deleting
    game::Entity::Ptr loadingSprite;
    std::string levelPublic;
    std::string levelPrivate;

    void initialise() override;
    std::string getName() const override { return "CONFIRM DELETION"; }
    int panelWidth() const override;
    int panelHeight() const override;
    virtual void moveToDeleting();
    virtual void deleteDone() {}
};

}  // namespace qor::editor
