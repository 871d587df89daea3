#pragma once
// The player's heads-up display: the console along the bottom-left of the screen with the
// captain's portrait, the cash figure, the cargo and sabotage warnings, the column of side
// buttons and tabs along the left edge, the ability icons of the ship's bays and bridge
// devices (on the map, of the devices used there, whose clicks use them), the experience
// and health bars, and the wanted, notoriety, unlocking and news
// read-outs. The galaxy, docked and battle scenes each make one; what it builds depends on
// the kind of scene being built. It is itself the console entity and makes every other
// element as a separate entity of the same scene.
//
// Tabs open the information and shop panels; while one is open a "Close" button stands
// where the "Pirate" button stood. Every tick the display refreshes its figures from the
// player's state, rebuilds its icons when the ship's fittings change in port, and answers
// its side buttons.
//
// The icons are built in PlayerUserInterfaceIcons.cpp, the tabs and their panels run in
// PlayerUserInterfaceTabs.cpp; PlayerUserInterface.cpp holds the rest: the console, the side
// buttons and the tick.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "screens/InterfaceBase.h"

namespace definitions::character {
class PlayerDefinition;
}
namespace definitions::item {
class BridgeItemFlee;
class ItemDefinition;
}
namespace definitions::ship {
class ShipDefinition;
}
namespace definitions::world {
class DockLocationDefinition;
}
namespace galaxy {
class PlanetIcon;
class PlayerShipIcon;
}
namespace dialog {
class Portrait;
}
namespace objects {
class TextMarquee;
}

namespace screens {
class Bar;
}

namespace gui {

class LargeIcon;
class MinimizingButton;
class ReputationDisplay;
class WantedLevelDisplay;

class PlayerUserInterface : public screens::InterfaceBase {
public:
    CORE_CLASS(PlayerUserInterface, "gui.PlayerUserInterface", InterfaceBase)

    using Ptr = std::shared_ptr<qor::game::Entity>;
    using ButtonPtr = std::shared_ptr<MinimizingButton>;
    using ItemList = std::vector<std::shared_ptr<definitions::item::ItemDefinition>>;

    // The kinds of scene the display is built for.
    enum class SceneKind { Overview, SolarSystem, Docked, DeadDock, Battle, Other };

    static constexpr double SLOT_WIDTH = 54;  // one ability icon
    static constexpr double GROUP_GAP = 26;   // between icon groups
    // The icon row and its groups' caps stand this much higher than the backing's middle,
    // so that the names on the icons' bottom strips clear the console's lower rim.
    static constexpr double ICON_ROW_LIFT = 5;
    static constexpr double SIDE_BUTTON_X = 62;
    static constexpr double DOCK_BUTTON_Y = 390;
    static constexpr const char* PIRACY_ON = "Piracy on: any ship you meet may be attacked";
    static constexpr const char* PIRACY_OFF = "Piracy off";
    // Said where the flee icon stands in a battle that cannot be fled (a story's fight).
    static constexpr const char* NO_FLIGHT = "This fight cannot be fled";
    static constexpr std::uint32_t PIRACY_OFF_COLOUR = 0xFFFFFFFFu;
    static constexpr double PIRACY_NOTICE_DX = 120;  // right of the skull, clear of the opened button
    static constexpr int MAX_SIDE_BUTTONS = 11;  // with this many there is no room for "Menu"

    static std::shared_ptr<PlayerUserInterface> create(const std::shared_ptr<galaxy::PlayerShipIcon>& playerIcon = nullptr);
    void construct(const std::shared_ptr<galaxy::PlayerShipIcon>& playerIcon);
    void construct() { construct(nullptr); }

    std::shared_ptr<std::map<std::string, ButtonPtr>> interfaceTabs;  // none until tabs are made
    ButtonPtr activeTab;
    Ptr tabResult;  // the panel the open tab made
    std::shared_ptr<dialog::Portrait> portraitDisplay;
    Ptr cashDisplay;
    Ptr cargoWarning;
    Ptr sabotageWarning;
    Ptr healthExpBarBacking;
    Ptr abilityBarBacking;
    Ptr buttonBacking;  // never given: the mouse-over test skips it
    std::vector<double> slotStartPos;
    std::vector<int> slotCounts;
    std::vector<std::shared_ptr<LargeIcon>> abilityIcons;
    std::shared_ptr<definitions::item::BridgeItemFlee> fleeDefinition;
    ItemList createdWeapons;
    ItemList createdBridge;
    std::shared_ptr<definitions::ship::ShipDefinition> createdShip;
    std::shared_ptr<definitions::character::PlayerDefinition> playerDefinition;  // none on the overview
    std::shared_ptr<galaxy::PlayerShipIcon> playerIcon;
    Ptr unlockPlanetDisplay;
    std::shared_ptr<WantedLevelDisplay> wantedDisplay;
    ButtonPtr menuButton;
    Ptr menuDisplay;  // the open quit prompt
    ButtonPtr pirateButton;
    ButtonPtr dockButton;
    ButtonPtr closePanelButton;
    std::shared_ptr<ReputationDisplay> reputationDisplay;
    bool docking = false;  // the dock button lands (map) rather than takes off (port)
    double dividerSize = 0;
    std::shared_ptr<objects::TextMarquee> marquee;
    std::shared_ptr<screens::Bar> healthBar;
    std::shared_ptr<screens::Bar> experienceBar;
    int mouseOverUpdate = 0;
    bool mouseOverValue = false;
    std::shared_ptr<std::vector<std::string>> _toolTipText;
    int curIconNumber = 0;
    SceneKind kind = SceneKind::Other;

    void _update() override;
    virtual void createMarquee();
    // Shows a change of the player's cash under the cash figure.
    virtual void createCashDisplay(int amount);
    virtual Ptr createDivider(const Ptr& above);
    virtual void setupSlotCounts();
    virtual void createMenuButton();
    virtual void createDockButton();
    virtual void createPirateButton();
    virtual void createTabs();
    virtual ButtonPtr createTab(const std::string& tab, int i, int n);
    virtual std::shared_ptr<std::vector<std::string>> getTabInformation();
    // Letter case is ignored: -1, 0 or 1.
    virtual int sortTabStrings(const std::string& a, const std::string& b);
    virtual void clearActiveTab(bool removeClose = true);
    virtual void setActiveTabByName(const std::string& name);
    virtual void setActiveTab(const ButtonPtr& tab, const std::string& name);
    virtual void updateMenuButton();
    virtual void updatePirateButton();
    void tellPiracy(bool on);
    virtual void updateDockingButton();
    virtual void updateTabs();
    virtual bool isMouseOver();
    virtual void setupHealthBars();
    virtual void createIcons();
    // The map's row of the devices used on the map.
    virtual void createMapIcons();
    // An icon holds a device's use now.
    bool iconInUse() const;
    virtual bool checkChangedBridge();
    virtual std::shared_ptr<std::vector<std::string>> toolTipText();
    virtual std::shared_ptr<LargeIcon> addIcon(const std::shared_ptr<definitions::item::ItemDefinition>& item, int group);

protected:
    // The panel a tab opens, by the tab's name; null for a name without one, or whose
    // panel is not part of the game.
    virtual Ptr makePanel(const std::string& name);

private:
    SceneKind classifyScene();
    void buildConsole();
    void buildPortrait();
    void buildCashFigure();
    void buildWarnings();
    void buildSideColumn();
    Ptr makeWarning(const std::string& frames, double y);
    void buildIconBackings();
    void buildGroupCaps(int group);
    // The flee group's slots say that the fight cannot be fled.
    void showNoFlight();
    void buildMapCaps(int slots);
    void removeIconArea();
    void updateFigures(bool capturing);
    void updateWarning(const Ptr& warning, bool shown, const char* tip);
    void setTabLayers(bool isPanel);
    static bool isPanel(const Ptr& e);
    static std::shared_ptr<definitions::world::DockLocationDefinition> planetDock(const std::shared_ptr<galaxy::PlanetIcon>& planet);
    std::vector<Ptr> iconArea;  // the backings and caps of the last build, taken down by a rebuild
    Ptr mapExtension;           // the map console's part under the warnings
    int shownMoney = -1;        // the figure the cash text shows
    bool cashShown = false;
    bool pirateIconOn = false;  // the picture the pirate button shows
    bool pirateIconSet = false;
};

}  // namespace gui
