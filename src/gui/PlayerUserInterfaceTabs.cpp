/*
 * Lays out the column of tabs for a map or port scene and runs the one panel that can be open at a
 * time. createTabs turns the strings of getTabInformation into buttons keyed by name; after that
 * updateTabs turns clicks, Esc or a panel's own removal into clearActiveTab and setActiveTab,
 * which gets its panel from makePanel. These steps share activeTab, tabResult and
 * closePanelButton. The pirate button must exist and dividerSize be set before createTabs, because
 * the tabs are placed from them.
 */
#include "gui/PlayerUserInterface.h"

// The display's tabs and the panels they open (the rest of the class is in
// PlayerUserInterface.cpp).

#include <algorithm>
#include <cctype>

#include "core/ClassInfo.h"
#include "dialog/PromptMapView.h"
#include "dialog/PanelView.h"
#include "dialog/PortView.h"
#include "docked/TradeLocation.h"
#include "gui/MinimizingButton.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"

namespace gui {

using qor::game::Entity;

namespace {

// The panel each tab opens, by the tab's name. A panel joins as its class is built.
struct TabPanel {
    // Matched exactly, case included, against the part of a tab string before the slash;
    // panelClass is the name the registry makes the panel by. Two tabs may share a class.
    const char* tab;
    const char* panelClass;
};
constexpr TabPanel TAB_PANELS[] = {
    {"Cargo", "panels.CargoPanel"},       {"Map", "panels.GalaxyMapPanel"},
    {"Port Info", "panels.DockedInfoPanel"}, {"Player", "panels.PlayerPanel"},
    {"Market", "panels.CommodityMarket"}, {"Ships", "panels.ShipMerchant"},
    {"Weapons Dealer", "panels.ShipItems"}, {"Ship Items", "panels.ShipItems"},
    {"Mechanic", "panels.ShipPanel"},     {"Bar", "panels.BarPanel"},
    {"Factions", "panels.FactionsPanel"}, {"Missions", "panels.QuestPanel"},
};

// The text before the slash is the button's name and its key in interfaceTabs; the rest is the
// icon's image.
const char* const MAP_TABS[] = {"Player/tab-player-icon.png", "Factions/tab-factions-icon.png",
                                "Cargo/tab-cargo-icon.png", "Map/tab-planets-icon.png",
                                "Missions/tab-missions-icon.png"};
const char* const PORT_TABS[] = {"Player/tab-player-icon.png", "Factions/tab-factions-icon.png",
                                 "Missions/tab-missions-icon.png"};
constexpr const char* PORT_INFO_TAB = "Port Info/tab-portinfo-icon.png";

// Accepts null, since closePanelButton is null while no tab is open.
bool tabClicked(const std::shared_ptr<MinimizingButton>& b) { return b && b->button && b->button->mHit(); }

}  // namespace

// ------------------------------------------------------------------ tabs

std::shared_ptr<std::vector<std::string>> PlayerUserInterface::getTabInformation() {
    const auto s = getScene();
    if (dialog::PromptMapView::installed().isMap(s))
        return std::make_shared<std::vector<std::string>>(std::begin(MAP_TABS), std::end(MAP_TABS));
    // Neither map nor port gives null, which leaves interfaceTabs unset, and the other tab methods
    // test for that.
    if (!dialog::PortView::installed().isPort(s)) return nullptr;
    auto tabs = std::make_shared<std::vector<std::string>>(std::begin(PORT_TABS), std::end(PORT_TABS));
    if (dialog::PanelView::installed().portInfoShown()) tabs->push_back(PORT_INFO_TAB);
    // Sorted apart from the fixed tabs, so those keep their place at the top.
    std::vector<std::string> locations;
    for (const auto& e : *s->entities->every<docked::TradeLocation>()) {
        const auto& location = static_cast<const docked::TradeLocation&>(*e);
        if (location.doWindow) locations.push_back(location.typeDisplayName + "/tab-" + location.type + "-icon.png");
    }
    std::stable_sort(locations.begin(), locations.end(),
                     [this](const std::string& a, const std::string& b) { return sortTabStrings(a, b) < 0; });
    tabs->insert(tabs->end(), locations.begin(), locations.end());
    return tabs;
}

int PlayerUserInterface::sortTabStrings(const std::string& a, const std::string& b) {
    const auto lower = [](std::string text) {
        for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    // The whole string is compared, icon part included. "Ship Items/..." comes before "Ships/..."
    // because a space sorts before "s". compare may return any magnitude, so only its sign is
    // passed on.
    const int order = lower(a).compare(lower(b));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void PlayerUserInterface::createTabs() {
    const auto tabs = getTabInformation();
    if (!tabs) return;
    interfaceTabs = std::make_shared<std::map<std::string, ButtonPtr>>();
    ButtonPtr last;
    const int n = static_cast<int>(tabs->size());
    for (int i = 0; i < n; ++i) {
        const auto& tab = (*tabs)[static_cast<std::size_t>(i)];
        last = createTab(tab, i, n);
        (*interfaceTabs)[tab.substr(0, tab.find('/'))] = last;
    }
    // The map is ordered by name, not by position, so the lowest tab is remembered separately for
    // the divider.
    if (last) createDivider(last);
}

// The tabs stand one button apart, the last one a button and a divider above "Pirate".
PlayerUserInterface::ButtonPtr PlayerUserInterface::createTab(const std::string& tab, int i, int n) {
    const auto slash = tab.find('/');
    const std::string name = tab.substr(0, slash);
    const std::string icon = slash == std::string::npos ? std::string() : tab.substr(slash + 1);
    auto button = MinimizingButton::create(name, icon, "gui5");
    button->setLayerByName("gui5");
    const double h = pirateButton->getHeight();
    // With the pirate button at y 400, h 30, a divider of 10 and three tabs, the tabs stand at
    // 300, 330 and 360.
    button->setPosition(SIDE_BUTTON_X, pirateButton->position->y - h - dividerSize - (n - 1) * h + i * h);
    return button;
}

PlayerUserInterface::Ptr PlayerUserInterface::makePanel(const std::string& name) {
    for (const auto& row : TAB_PANELS)
        if (name == row.tab) return std::dynamic_pointer_cast<Entity>(core::Registry::make(row.panelClass));
    // With a null result the tab still becomes active, and updateTabs then closes it because
    // tabResult is empty.
    return nullptr;
}

// A name without a tab (or a display without tabs) opens nothing and leaves the open tab.
void PlayerUserInterface::setActiveTabByName(const std::string& name) {
    if (!interfaceTabs) return;
    const auto found = interfaceTabs->find(name);
    if (found == interfaceTabs->end()) return;
    const auto tab = found->second;
    // Must come first: setActiveTab overwrites tabResult without removing the panel it held.
    clearActiveTab();
    setActiveTab(tab, name);
}

// Panels raise the scene's interface level: the tabs must keep answering above them.
void PlayerUserInterface::setActiveTab(const ButtonPtr& tab, const std::string& name) {
    tabResult = nullptr;
    tabResult = makePanel(name);
    const bool panel = isPanel(tabResult);
    // Runs after makePanel, so that the buttons take the level the new panel has raised the scene
    // to.
    setTabLayers(panel);
    const auto s = getScene();
    for (const auto& [tabName, button] : *interfaceTabs) {
        button->maximize();
        button->lock(true);
    }
    if (tab) {
        tab->button->selected = true;
        activeTab = tab;
    }
    // Still there when updateTabs switches straight from one tab to another, so it is made only
    // when missing.
    if (!closePanelButton) {
        closePanelButton = MinimizingButton::create("Close", "tab-close-icon.png", "gui5");
        closePanelButton->setPosition(pirateButton->position->x, pirateButton->position->y);
        closePanelButton->button->ignoreLayer = panel;
        if (panel && s) closePanelButton->button->layer = s->getLayerNumber();
        closePanelButton->maximize();
        closePanelButton->lock(true);
    }
    // Needed on a switch too, because clearActiveTab has just shown the button again.
    pirateButton->hide();
}

void PlayerUserInterface::setTabLayers(bool panel) {
    const auto s = getScene();
    for (const auto& [tabName, button] : *interfaceTabs) {
        button->button->ignoreLayer = panel;
        if (panel && s) button->button->layer = s->getLayerNumber();
    }
}

void PlayerUserInterface::clearActiveTab(bool removeClose) {
    // Read before tabResult is reset below; the layers are put back only if a panel had changed
    // them.
    const bool wasPanel = isPanel(tabResult);
    if (activeTab) activeTab->button->selected = false;
    if (tabResult) tabResult->remove();
    if (interfaceTabs) {
        const auto s = getScene();
        for (const auto& [tabName, button] : *interfaceTabs) {
            button->button->ignoreLayer = false;
            if (wasPanel && s) button->button->layer = s->getLayerNumber();
            button->lock(false);
        }
    }
    activeTab = nullptr;
    tabResult = nullptr;
    if (removeClose) {
        if (closePanelButton) closePanelButton->remove();
        closePanelButton = nullptr;
        // The pointer is likely still where Close stood: the pirate button does not open
        // under it at once.
        if (pirateButton) pirateButton->mouseOverHack = 100;
    }
    if (pirateButton) pirateButton->show();
}

void PlayerUserInterface::updateTabs() {
    const auto s = getScene();
    if (!s || !interfaceTabs) return;
    const int level = s->getLayerNumber();
    // With no tab open the tabs answer only at level 0. With one open they wait while the scene's
    // level is above the tab's layer: a tab on layer 1 ignores clicks and Esc at level 2.
    if (!activeTab && level != 0) return;
    if (activeTab && level > activeTab->button->layer) return;
    // Esc closes the open tab's panel (the map's overview as much as the port's shops), and
    // the press is used up by it.
    const auto& keys = qor::InputManager::keyboard;
    if (activeTab && keys && keys->isHit(qor::Key::ESCAPE)) {
        keys->consume(qor::Key::ESCAPE);
        clearActiveTab();
        return;
    }
    for (const auto& [name, button] : *interfaceTabs) {
        const bool hit = tabClicked(button);
        const bool closeHit = tabClicked(closePanelButton);
        // Clicking the open tab closes it and opens nothing. Clicking another gives both close and
        // open, so clearActiveTab(false) keeps the Close button for the next panel. Close itself,
        // or a panel that is gone, closes fully; activeTab is then null, so later passes of the
        // loop do not close again.
        const bool close = activeTab && (hit || !tabResult || tabResult->_removed || closeHit);
        const bool open = hit && button != activeTab;
        if (close) clearActiveTab(!open);
        if (open) {
            // At most one tab opens per tick.
            setActiveTab(button, name);
            return;
        }
    }
}

bool PlayerUserInterface::isPanel(const Ptr& e) { return dialog::PanelView::installed().isPanel(e); }

}  // namespace gui
