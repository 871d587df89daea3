#pragma once
// The base of the level editor's modal panels: a backing picture centred in the window with
// an OK and a cancel button side by side beneath it, helpers that make a centred text box
// and a busy sign for the panel, and the removal that closes the panel and hands the
// editor its own buttons back. The editor opens a panel by pushing it as a new layer of its
// interface-layer stack; the panel's removal pops that layer. A panel handles its buttons
// in its editor step, which the editor runs once per tick.

#include <cstdint>
#include <memory>
#include <string>

#include "qor/game/Entity.h"

namespace qor::tools {
class GUILayer;
}
namespace qor::templates {
class InputBox;
}

namespace qor::editor {

class GameEditor;

class Panel : public game::Entity {
public:
    CORE_CLASS(Panel, "qor.editor.Panel", game::Entity)

    static std::shared_ptr<Panel> create(const std::shared_ptr<tools::GUILayer>& guiLayer);
    void construct(const std::shared_ptr<tools::GUILayer>& guiLayer);

    game::Entity::Ptr header;  // the title a subclass may make
    game::Entity::Ptr ok;
    game::Entity::Ptr cancel;
    // The stack the panel was pushed on; the editor holds it, and the stack its panels.
    std::weak_ptr<tools::GUILayer> guiLayer;

    // Lays the panel out and makes its buttons; the creator calls it once, after giving the
    // panel its layer.
    virtual void initialise();
    virtual std::string getName() const { return "LOAD A LEVEL PACK"; }
    virtual int panelWidth() const;
    virtual int panelHeight() const { return 500; }
    virtual game::Entity::Ptr createLoadingIcon(int x, int y);
    virtual std::shared_ptr<templates::InputBox> createInput(const std::string& text, double x, double y,
                                                             int maxChars = 40, int width = 300, int height = 28,
                                                             bool restrictChars = true);
    void _remove() override;

protected:
    // The editor the panel is open in; null in another scene.
    std::shared_ptr<GameEditor> editorScene();
    // A line in the bitmap font centred on (x, y) on the panel's layer; white, so that it
    // reads on the dark panels and on the editor's backdrop.
    game::Entity::Ptr createHeader(const std::string& text, double x, double y, int size = 42,
                                   std::uint32_t colour = 0xFFFFFFFFu);
    // A button showing the picture with its caption on it, on the panel's layer.
    game::Entity::Ptr createButton(const std::string& caption, const std::string& picture);
    static bool hit(const game::Entity::Ptr& button);
};

}  // namespace qor::editor
