/*
 * Finds the display and the open panel through Screen, and opens or closes panels by clicking what
 * a player would click. A true result means the click was handed to the Deck, not that the panel
 * has changed yet.
 */
#include "Hud.h"

#include "gui/MinimizingButton.h"
#include "gui/PlayerUserInterface.h"
#include "panels/PanelBase.h"
#include "scenes/DockedScene.h"
#include "scenes/GalaxyScene.h"

namespace campaign {

std::shared_ptr<gui::PlayerUserInterface> Hud::display() {
    const auto scene = Screen::scene();
    if (const auto map = std::dynamic_pointer_cast<scenes::GalaxyScene>(scene)) return map->playerUserInterface;
    if (const auto port = std::dynamic_pointer_cast<scenes::DockedScene>(scene)) return port->playerUserInterface;
    return nullptr;
}

std::shared_ptr<panels::PanelBase> Hud::openPanel() {
    // With several panels present, the last one listed counts as open.
    std::shared_ptr<panels::PanelBase> last;
    for (const auto& p : Screen::all<panels::PanelBase>()) last = p;
    return last;
}

bool Hud::openTab(const std::string& name) {
    const auto hud = display();
    if (!hud || !hud->interfaceTabs) return false;
    const auto it = hud->interfaceTabs->find(name);
    if (it == hud->interfaceTabs->end() || !it->second) return false;
    const auto t = Screen::aim(std::static_pointer_cast<qor::game::Entity>(it->second));
    if (!t) return false;
    deck_.click(*t, 30);
    return true;
}

bool Hud::close() {
    // Without this test, a Close button belonging to something other than a panel could be
    // clicked.
    if (!openPanel()) return false;
    const auto t = Screen::button("Close");
    if (!t) return false;
    deck_.click(*t, 30);
    return true;
}

}  // namespace campaign
