#pragma once
// The "Port Info" page of the port the player is docked at: its name and subtitle as title,
// its state, population and capital, a quotation signed by Commander Hardgrove, and its
// description, scrolled under the title. The page is built on the first update.

#include <memory>
#include <vector>

#include "panels/PanelBase.h"

namespace definitions::world {
class DockLocationDefinition;
}

namespace panels {

class DockedInfoPanel : public PanelBase {
public:
    CORE_CLASS(DockedInfoPanel, "panels.DockedInfoPanel", PanelBase)

    static constexpr int LINE_SPACING = 16;
    static constexpr int TEXT_WIDTH = 600;
    static constexpr int WHITE_LINES = 6;  // state, population and capital with their blank lines

    static std::shared_ptr<DockedInfoPanel> create();
    void construct();

    std::vector<Ptr> allLines;

    std::string panelName() const override { return "dockedinfo"; }
    void _init() override;
    void _update() override;

    // Whether the player is docked at a port that has a description to show.
    static bool canDisplayDockInfo();
    // The page's text before wrapping: the labelled entries of the port's information and its
    // description, with a blank line after every break.
    static std::string pageText(const definitions::world::DockLocationDefinition& port);

private:
    std::shared_ptr<definitions::world::DockLocationDefinition> port() const;
};

}  // namespace panels
