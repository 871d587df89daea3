#pragma once
// Lists the logged-in user's level packs in a paged chooser and loads the one chosen. It
// opens with cancel disabled and the chooser busy until the list arrives; OK then asks the
// editor for the chosen pack, and the editor closes the panel once the pack is on screen.
// When the fetch fails or brings no pack the panel says so and OK or cancel closes it; the
// editor keeps the pack it had. With no packs listed, OK closes the panel.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qor/editor/Panel.h"

namespace qor::templates {
class MultiChoice;
}

namespace qor::editor {

class PanelDelete;

class PanelLoad : public Panel {
public:
    CORE_CLASS(PanelLoad, "qor.editor.PanelLoad", Panel)

    using KeyPair = std::pair<std::string, std::string>;  // public, private

    static std::shared_ptr<PanelLoad> create(const std::shared_ptr<tools::GUILayer>& guiLayer);
    void construct(const std::shared_ptr<tools::GUILayer>& guiLayer);

    std::shared_ptr<templates::MultiChoice> mc;
    int stage = 0;  // 0 choosing, 1 fetching the chosen pack, 2 the pack was not loaded
    std::vector<std::string> displayOptions;
    std::string deleteName;
    std::string deletePublic;
    std::string deletePrivate;
    game::Entity::Ptr notLoadedLine;  // why the chosen pack was not loaded

    // The key pairs of the listed packs, in the order of displayOptions; none until a list
    // has been read, and shared by every load panel.
    static std::shared_ptr<std::vector<KeyPair>> options;

    void initialise() override;
    void editorUpdate() override;
    void _remove() override;
    // Reads the service's list reply and offers its packs.
    virtual void setupOptions(const std::string& reply);
    virtual void done() { remove(); }
    // The chosen pack was not loaded: the panel shows why and waits to be closed.
    virtual void failed(const std::string& why);
    // A delete panel for the pack offered for deletion, as a creation function of the
    // interface-layer stack gives it: a list holding the panel.
    virtual core::Dynamic createDelete();

    // The packs of a list reply: one per line whose "datatype" is "level" (the text after
    // the last line feed is not a line), as (name, public key, private key).
    struct Listed {
        std::string name;
        KeyPair keys;
    };
    static std::vector<Listed> readList(const std::string& reply);

    static void reset();  // for tests

private:
    void choose();
    bool listed_ = false;
};

}  // namespace qor::editor
