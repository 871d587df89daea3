#pragma once
// The heads-up display's tabs, on the map and in port: which panel is open, opening one by
// its tab and closing it with Close, as a player's clicks do.

#include <memory>
#include <string>

#include "Pilot.h"

namespace gui {
class PlayerUserInterface;
}
namespace panels {
class PanelBase;
}

namespace campaign {

class Hud {
public:
    explicit Hud(Deck& deck) : deck_(deck) {}

    // The display of the scene on top, or null.
    static std::shared_ptr<gui::PlayerUserInterface> display();
    // The panel open now, or null.
    static std::shared_ptr<panels::PanelBase> openPanel();
    template <class T> static std::shared_ptr<T> open() { return std::dynamic_pointer_cast<T>(openPanel()); }

    // Clicks the tab of that name; false when the display has none to click.
    bool openTab(const std::string& name);
    // Clicks Close; false when no panel is open or Close cannot be clicked.
    bool close();

private:
    Deck& deck_;
};

}  // namespace campaign
