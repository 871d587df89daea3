#include "gui/PlayerUserInterface.h"

#include <algorithm>
#include <cctype>

#include "base/Contributors.h"
#include "base/WorldData.h"
#include "core/ClassInfo.h"
#include "core/PlainRandom.h"
#include "core/RandomAside.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/BridgeItemFlee.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "dialog/BattleView.h"
#include "dialog/MapView.h"
#include "dialog/PanelView.h"
#include "dialog/PortView.h"
#include "docked/TradeLocation.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/Bar.h"
#include "gui/CashAddedDisplay.h"
#include "gui/LargeIcon.h"
#include "gui/MinimizingButton.h"
#include "gui/Portrait.h"
#include "gui/ReputationDisplay.h"
#include "gui/WantedLevelDisplay.h"
#include "objects/TextMarquee.h"
#include "objects/TextNotifier.h"
#include "objects/ToolTip.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/plugins/EntityButton.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Random.h"

namespace gui {

using qor::Config;
using qor::game::Entity;
using qor::resource::Resources;

namespace {

constexpr int HUD_WHITE = static_cast<int>(0xFFFFFFFFu);
constexpr int MAX_SYSTEM_NEWS = 5;         // news picks from the solar system per port
constexpr double CONTRIBUTOR_CHANCE = 0.2;  // a contributor's line joins the news
constexpr double ICON_ROW_X = 117;          // the left edge of the icon area
constexpr double BAR_RAISE = 62;            // the bars stand above the icon area
constexpr double MAP_ICONS_GAP = 30;        // the map's devices stand this far right of the console
constexpr double MAP_ICONS_LIFT = 35;       // and this high above the bottom of the screen

// The panel each tab opens, by the tab's name. A panel joins as its class is built.
struct TabPanel {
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

const char* const MAP_TABS[] = {"Player/tab-player-icon.png", "Factions/tab-factions-icon.png",
                                "Cargo/tab-cargo-icon.png", "Map/tab-planets-icon.png",
                                "Missions/tab-missions-icon.png"};
const char* const PORT_TABS[] = {"Player/tab-player-icon.png", "Factions/tab-factions-icon.png",
                                 "Missions/tab-missions-icon.png"};
constexpr const char* PORT_INFO_TAB = "Port Info/tab-portinfo-icon.png";

std::shared_ptr<definitions::ship::ShipDefinition> firstShip(const definitions::character::PlayerDefinition* p) {
    return p && !p->ships.empty() ? p->ships.front() : nullptr;
}

double imageHeight(const std::string& name) {
    const auto image = Resources::getImage(name);
    return image ? image->getHeight() : 0;
}

bool clicked(const std::shared_ptr<MinimizingButton>& b) { return b && b->button && b->button->mHit(); }

// The dock location of the port scene, when the scene is a port.
std::shared_ptr<definitions::world::DockLocationDefinition> portOf(const std::shared_ptr<qor::game::Scene>& s) {
    return dialog::PortView::installed().dock(s);
}

}  // namespace

std::shared_ptr<PlayerUserInterface> PlayerUserInterface::create(const std::shared_ptr<galaxy::PlayerShipIcon>& icon) {
    auto ui = std::make_shared<PlayerUserInterface>();
    ui->construct(icon);
    return ui;
}

// ------------------------------------------------------------------ construction

void PlayerUserInterface::construct(const std::shared_ptr<galaxy::PlayerShipIcon>& icon) {
    InterfaceBase::construct();
    kind = classifyScene();
    // The overview shows no display: it stays an empty entity that does nothing.
    if (kind == SceneKind::Overview) return;
    if (const auto world = base::WorldData::getSingleton()) playerDefinition = world->player;
    playerIcon = icon;
    setupSlotCounts();
    buildConsole();
    dividerSize = imageHeight("minimizing-button-divider.png");
    buildPortrait();
    buildCashFigure();
    if (kind == SceneKind::SolarSystem) buildWarnings();
    if (kind == SceneKind::SolarSystem || kind == SceneKind::Docked) buildSideColumn();
    if ((kind == SceneKind::Battle || kind == SceneKind::Docked || kind == SceneKind::SolarSystem) &&
        !Config::capturingVideo)
        createIcons();
    reputationDisplay = ReputationDisplay::create();
    setupHealthBars();
}

PlayerUserInterface::SceneKind PlayerUserInterface::classifyScene() {
    const auto s = getScene();
    if (const auto& maps = dialog::MapView::installed(); maps.isMap(s))
        return maps.isSystemMap(s) ? SceneKind::SolarSystem : SceneKind::Overview;
    if (dialog::PortView::installed().isPort(s)) {
        const auto port = portOf(s);
        return port && (port->dead || port->deadSpace) ? SceneKind::DeadDock : SceneKind::Docked;
    }
    if (dialog::BattleView::installed().isBattle(s)) return SceneKind::Battle;
    return SceneKind::Other;
}

void PlayerUserInterface::buildConsole() {
    setHandleX(-1);
    setHandleY(1);
    position->x = 0;
    position->y = Config::gameWindowHeight;
    setIsScreenCoordinates(true);
    setLayerByName("gui5");
    setImage(Resources::getImage("main0001.png"));
    if (kind != SceneKind::SolarSystem) return;
    // The map's console reaches further right, under the warnings.
    auto extension = Entity::create();
    mapExtension = extension;
    extension->setImage(Resources::getImage("main0002.png"));
    extension->setIsScreenCoordinates(true);
    extension->position->x = getWidth() - 3;
    extension->position->y = Config::gameWindowHeight;
    extension->setHandleX(-1);
    extension->setHandleY(1);
    addChild(extension);
    extension->setLayerByName("gui0");
}

void PlayerUserInterface::buildPortrait() {
    const std::string face = playerDefinition ? playerDefinition->portraitName : std::string();
    portraitDisplay = Portrait::create("gui5", face + ".png", "");
    if (portraitDisplay->foreground) portraitDisplay->foreground->hide();
    portraitDisplay->position->x = 4;
    portraitDisplay->position->y = Config::gameWindowHeight - 4;
    portraitDisplay->setHandle(-1, 1);
}

void PlayerUserInterface::buildCashFigure() {
    cashDisplay = Entity::create();
    cashDisplay->setLayerByName("gui5");
    cashDisplay->getHelper()->setText("", 10);
    cashDisplay->setHandleX(1);
    cashDisplay->setHandleY(1);
    cashDisplay->position->x = 112;
    cashDisplay->position->y = Config::gameWindowHeight - 172;
    cashDisplay->setIsScreenCoordinates(true);
}

void PlayerUserInterface::buildWarnings() {
    cargoWarning = makeWarning("cargofullwarning.png", Config::gameWindowHeight - 84);
    sabotageWarning = makeWarning("sabotagewarning.png", Config::gameWindowHeight - 61);
}

PlayerUserInterface::Ptr PlayerUserInterface::makeWarning(const std::string& frames, double y) {
    auto warning = Entity::create();
    warning->setLayerByName("gui2");
    warning->setHandleX(-1);
    warning->setHandleY(1);
    warning->setIsScreenCoordinates(true);
    warning->position->x = 122;
    warning->position->y = y;
    if (const auto images = Resources::getImageArray(frames)) warning->getHelper()->animate(images, 5);
    return warning;
}

// The unlocking display, news, wanted level and the column of side buttons: the map and
// living ports only.
void PlayerUserInterface::buildSideColumn() {
    unlockPlanetDisplay = std::dynamic_pointer_cast<Entity>(core::Registry::make("galaxy.UnlockingPlanetDisplay"));
    if (kind == SceneKind::Docked) createMarquee();
    if (!marquee && !Config::capturingVideo) wantedDisplay = WantedLevelDisplay::create();
    createDockButton();
    createPirateButton();
    createTabs();
    const auto s = getScene();
    if (s && static_cast<int>(s->entities->every<MinimizingButton>()->size()) < MAX_SIDE_BUTTONS) createMenuButton();
}

void PlayerUserInterface::createMarquee() {
    const auto port = portOf(getScene());
    if (!port || port->dead) return;
    marquee = objects::TextMarquee::create();
    marquee->sentencePool.clear();
    for (const auto& ad : port->ads) marquee->sentencePool.push_back(ad);
    if (port->solarSystem) {
        const auto& news = port->solarSystem->ads;
        const int count = static_cast<int>(news.size());
        const int picks = std::min(count, MAX_SYSTEM_NEWS);
        for (int i = 0; i < picks; ++i)
            marquee->sentencePool.push_back(news[static_cast<std::size_t>(qor::tools::Random::randInt(0, count - 1))]);
    }
    if (core::PlainRandom::next() < CONTRIBUTOR_CHANCE)
        marquee->sentencePool.push_back(base::Contributors::getRandomContributorSentence());
}

void PlayerUserInterface::createCashDisplay(int amount) {
    if (const auto s = getScene())
        for (const auto& e : *s->entities->every<CashAddedDisplay>())
            if (!e->_removed) {
                static_cast<CashAddedDisplay&>(*e).addCashAmount(amount);
                return;
            }
    auto display = CashAddedDisplay::create();
    display->pui = self<PlayerUserInterface>();
    display->addCashAmount(amount);
}

PlayerUserInterface::Ptr PlayerUserInterface::createDivider(const Ptr& above) {
    auto divider = Entity::create();
    divider->setImage(Resources::getImage("minimizing-button-divider.png"));
    divider->setLayerByName("gui2");
    divider->setIsScreenCoordinates(true);
    divider->position->y = above->position->y + above->getHeight() / 2 + divider->getHeight() / 2;
    divider->setHandleX(-1);
    divider->position->x = 0;
    if (Config::capturingVideo && kind == SceneKind::Docked) divider->position->x -= 5000;
    return divider;
}

void PlayerUserInterface::setupSlotCounts() {
    const auto ship = firstShip(playerDefinition.get());
    slotCounts = {ship ? static_cast<int>(ship->specialWeapons.size()) : 3, ship ? static_cast<int>(ship->bridge.size()) : 3, 3};
    slotStartPos.clear();
}

// ------------------------------------------------------------------ side buttons

void PlayerUserInterface::createDockButton() {
    docking = dialog::MapView::installed().isSystemMap(getScene());
    dockButton = docking ? MinimizingButton::create("Dock", "tab-dock-icon.png", "gui2")
                         : MinimizingButton::create("Leave", "tab-fly-icon.png", "gui2");
    dockButton->setPosition(SIDE_BUTTON_X, DOCK_BUTTON_Y);
}

void PlayerUserInterface::createPirateButton() {
    pirateButton = MinimizingButton::create("Pirate", "pirating-off.png", "gui2");
    pirateButton->setPosition(SIDE_BUTTON_X, dockButton->position->y - dockButton->getHeight());
}

void PlayerUserInterface::createMenuButton() {
    menuButton = MinimizingButton::create("Menu", "tab-menu-icon.png", "gui2");
    double top = Config::gameWindowHeight;
    if (interfaceTabs)
        for (const auto& [name, tab] : *interfaceTabs) top = std::min(top, tab->position->y);
    menuButton->setPosition(SIDE_BUTTON_X, top - dividerSize - menuButton->getHeight());
    createDivider(menuButton);
}

// ------------------------------------------------------------------ icons

void PlayerUserInterface::setupHealthBars() {
    experienceBar = Bar::create("", "bigexperience-front.png", "gui4");
    healthBar = Bar::create("", "bighealth-front.png", "gui4");
    for (const auto& bar : {experienceBar, healthBar}) {
        bar->setHandleX(-1);
        bar->setHandleY(1);
        bar->front->setHandleX(-1);
        bar->front->setHandleY(1);
        bar->scaleX = 1.2;
    }
    experienceBar->position->x = 120;
    experienceBar->position->y = 592;
    healthBar->position->x = experienceBar->position->x;
    healthBar->position->y = 587;
    healthBar->hide();
    if (kind == SceneKind::Battle || kind == SceneKind::Docked || kind == SceneKind::DeadDock) {
        experienceBar->position->y -= BAR_RAISE;
        healthBar->position->y -= BAR_RAISE;
    }
}

void PlayerUserInterface::createIcons() {
    if (kind == SceneKind::SolarSystem) {
        createMapIcons();
        return;
    }
    setupSlotCounts();
    const int groups = kind == SceneKind::Battle ? 3 : 2;
    // A slot is 54 wide; groups stand 26 apart.
    slotStartPos = {16};
    slotStartPos.push_back(slotStartPos[0] + SLOT_WIDTH * slotCounts[0] + GROUP_GAP);
    slotStartPos.push_back(slotStartPos[1] + SLOT_WIDTH * slotCounts[1] + GROUP_GAP);
    removeIconArea();
    buildIconBackings();
    for (int g = 0; g < groups; ++g)
        if (slotCounts[static_cast<std::size_t>(g)] >= 1) buildGroupCaps(g);
    curIconNumber = 0;
    createdWeapons.clear();
    createdBridge.clear();
    createdShip = firstShip(playerDefinition.get());
    for (const auto& icon : abilityIcons) icon->remove();
    abilityIcons.clear();
    if (createdShip) {
        // Empty slots get icons too, so the icons fill the slots in slot order.
        for (const auto& item : createdShip->specialWeapons) {
            createdWeapons.push_back(item);
            addIcon(item, 0)->activateable = true;
        }
        for (const auto& item : createdShip->bridge) {
            createdBridge.push_back(item);
            addIcon(item, 1);
        }
    }
    fleeDefinition = definitions::item::BridgeItemFlee::create();
    if (dialog::BattleView::installed().fleeAllowed(getScene())) addIcon(fleeDefinition, 2);
}

// The map's row: the devices that work on the map, in bridge order, as one group beside the
// console's extension; no row without one. The whole bridge is noted, so that a change of
// fittings (a purchase in port, a device used up) rebuilds the row.
void PlayerUserInterface::createMapIcons() {
    removeIconArea();
    for (const auto& icon : abilityIcons) icon->remove();
    abilityIcons.clear();
    curIconNumber = 0;
    createdShip = firstShip(playerDefinition.get());
    createdWeapons = createdShip ? createdShip->specialWeapons : ItemList();
    createdBridge = createdShip ? createdShip->bridge : ItemList();
    ItemList devices;
    for (const auto& item : createdBridge)
        if (const auto device = std::dynamic_pointer_cast<definitions::item::BridgeItem>(item); device && device->usedOnMap())
            devices.push_back(item);
    slotCounts = {0, static_cast<int>(devices.size()), 0};
    if (devices.empty()) return;
    const double right = mapExtension ? mapExtension->position->x + mapExtension->getWidth() : ICON_ROW_X;
    slotStartPos = {0, right + MAP_ICONS_GAP - ICON_ROW_X, 0};
    buildMapCaps(static_cast<int>(devices.size()));
    for (const auto& device : devices) addIcon(device, 1);
}

void PlayerUserInterface::buildMapCaps(int slots) {
    const double top = Config::gameWindowHeight - MAP_ICONS_LIFT;
    const double left = ICON_ROW_X + slotStartPos[1];
    auto cap = [this, top](const char* image, double x) {
        auto e = Entity::create();
        e->setImage(Resources::getImage(image));
        e->setIsScreenCoordinates(true);
        e->setLayerByName("gui5");
        e->position->x = x;
        e->position->y = top;
        iconArea.push_back(e);
        return e;
    };
    auto leftCap = cap("abilitycapleft.png", 0);
    leftCap->position->x = left - leftCap->getWidth() / 2;
    auto rightCap = cap("abilitycapright.png", 0);
    rightCap->position->x = left + SLOT_WIDTH * slots + rightCap->getWidth() / 2;
}

bool PlayerUserInterface::iconInUse() const {
    return std::any_of(abilityIcons.begin(), abilityIcons.end(), [](const auto& icon) { return icon && icon->inUse; });
}

// A rebuild replaces the icon area whole: the previous backings and caps go with it.
void PlayerUserInterface::removeIconArea() {
    for (const auto& e : iconArea) e->remove();
    iconArea.clear();
}

void PlayerUserInterface::buildIconBackings() {
    auto backing = [this](const char* image, const char* layerName) {
        auto e = Entity::create();
        e->setIsScreenCoordinates(true);
        e->setHandleX(-1);
        e->setHandleY(1);
        e->position->x = ICON_ROW_X;
        e->position->y = Config::gameWindowHeight;
        e->setImage(Resources::getImage(image));
        e->setLayerByName(layerName);
        e->scaleX = Config::deviceGameWidthRatio;
        iconArea.push_back(e);
        return e;
    };
    healthExpBarBacking = backing("abilitybacking0002.png", "gui3");
    abilityBarBacking = backing("abilitybacking0001.png", "gui5");
}

void PlayerUserInterface::buildGroupCaps(int group) {
    const auto g = static_cast<std::size_t>(group);
    auto cap = [this](const char* image) {
        auto e = Entity::create();
        e->setImage(Resources::getImage(image));
        e->setLayer(abilityBarBacking->layer.lock());
        e->setIsScreenCoordinates(true);
        iconArea.push_back(e);
        return e;
    };
    auto left = cap("abilitycapleft.png");
    auto right = cap("abilitycapright.png");
    const double leftHeight = left->getHeight();
    const double y = abilityBarBacking->getHeight() / 2 - leftHeight - leftHeight / 2 - 10 - ICON_ROW_LIFT;
    double leftX = slotStartPos[g] - left->getWidth();
    double rightX = slotStartPos[g] + SLOT_WIDTH * slotCounts[g];
    // On a wider window the backing is stretched; the caps keep their place on it.
    if (Config::deviceGameWidthRatio > 1.01) {
        leftX = leftX / abilityBarBacking->scaleX + 4;
        rightX = rightX / abilityBarBacking->scaleX + 4;
    }
    abilityBarBacking->addChild(left, leftX, y);
    abilityBarBacking->addChild(right, rightX, y);
}

std::shared_ptr<LargeIcon> PlayerUserInterface::addIcon(const std::shared_ptr<definitions::item::ItemDefinition>& item,
                                                        int group) {
    auto icon = LargeIcon::create(curIconNumber, item);
    if (curIconNumber == 0) icon->activated = true;
    curIconNumber += 1;
    abilityIcons.push_back(icon);
    auto& start = slotStartPos[static_cast<std::size_t>(group)];
    icon->position->x = start + ICON_ROW_X + icon->getWidth() / 2;
    start += SLOT_WIDTH;
    icon->position->y = Config::gameWindowHeight - 35 - ICON_ROW_LIFT;
    return icon;
}

bool PlayerUserInterface::checkChangedBridge() {
    const auto ship = firstShip(playerDefinition.get());
    if (!ship) return false;
    if (ship != createdShip) return true;
    return ship->specialWeapons != createdWeapons || ship->bridge != createdBridge;
}

std::shared_ptr<std::vector<std::string>> PlayerUserInterface::toolTipText() {
    if (_toolTipText) return _toolTipText;
    const auto s = getScene();
    if (dialog::BattleView::installed().isBattle(s))
        _toolTipText = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Menu", "Flee", "Drop Cargo"});
    else if (dialog::PortView::installed().isPort(s))
        _toolTipText = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Menu", "Take Off", "Port Info"});
    else if (dialog::MapView::installed().isMap(s))
        _toolTipText = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Menu", "Land", "Information"});
    return _toolTipText;
}

// ------------------------------------------------------------------ tabs

std::shared_ptr<std::vector<std::string>> PlayerUserInterface::getTabInformation() {
    const auto s = getScene();
    if (dialog::MapView::installed().isMap(s))
        return std::make_shared<std::vector<std::string>>(std::begin(MAP_TABS), std::end(MAP_TABS));
    if (!dialog::PortView::installed().isPort(s)) return nullptr;
    auto tabs = std::make_shared<std::vector<std::string>>(std::begin(PORT_TABS), std::end(PORT_TABS));
    if (dialog::PanelView::installed().portInfoShown()) tabs->push_back(PORT_INFO_TAB);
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
    button->setPosition(SIDE_BUTTON_X, pirateButton->position->y - h - dividerSize - (n - 1) * h + i * h);
    return button;
}

PlayerUserInterface::Ptr PlayerUserInterface::makePanel(const std::string& name) {
    for (const auto& row : TAB_PANELS)
        if (name == row.tab) return std::dynamic_pointer_cast<Entity>(core::Registry::make(row.panelClass));
    return nullptr;
}

// A name without a tab (or a display without tabs) opens nothing and leaves the open tab.
void PlayerUserInterface::setActiveTabByName(const std::string& name) {
    if (!interfaceTabs) return;
    const auto found = interfaceTabs->find(name);
    if (found == interfaceTabs->end()) return;
    const auto tab = found->second;
    clearActiveTab();
    setActiveTab(tab, name);
}

// Panels raise the scene's interface level: the tabs must keep answering above them.
void PlayerUserInterface::setActiveTab(const ButtonPtr& tab, const std::string& name) {
    tabResult = nullptr;
    tabResult = makePanel(name);
    const bool panel = isPanel(tabResult);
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
    if (!closePanelButton) {
        closePanelButton = MinimizingButton::create("Close", "tab-close-icon.png", "gui5");
        closePanelButton->setPosition(pirateButton->position->x, pirateButton->position->y);
        closePanelButton->button->ignoreLayer = panel;
        if (panel && s) closePanelButton->button->layer = s->getLayerNumber();
        closePanelButton->maximize();
        closePanelButton->lock(true);
    }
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
    if (!activeTab && level != 0) return;
    if (activeTab && level > activeTab->button->layer) return;
    for (const auto& [name, button] : *interfaceTabs) {
        const bool hit = clicked(button);
        const bool closeHit = clicked(closePanelButton);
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

// ------------------------------------------------------------------ per tick

void PlayerUserInterface::_update() {
    if (!playerDefinition) return;
    const bool capturing = Config::capturingVideo;
    if (capturing) {
        hide();
        if (portraitDisplay) portraitDisplay->hide();
        if (interfaceTabs)
            for (const auto& [name, button] : *interfaceTabs) button->hide();
    }
    const auto ship = firstShip(playerDefinition.get());
    if (ship && healthBar && ship->totalHealth > 0) healthBar->setProgress(ship->health / ship->totalHealth);
    // On the map a rebuild waits for the device in use: its icon holds the use.
    const bool rebuild = kind == SceneKind::Docked || (kind == SceneKind::SolarSystem && !iconInUse());
    if (rebuild && !capturing && checkChangedBridge()) createIcons();
    updateFigures(capturing);
    InterfaceBase::_update();
    updateMenuButton();
    updateTabs();
    updateDockingButton();
    updatePirateButton();
    if (experienceBar) experienceBar->setProgress(playerDefinition->progressToNextLevel());
}

void PlayerUserInterface::updateFigures(bool capturing) {
    if (cashDisplay) {
        // The text is only rebuilt when the figure changes.
        if (!cashShown || playerDefinition->money != shownMoney) {
            shownMoney = playerDefinition->money;
            cashShown = true;
            cashDisplay->getHelper()->setText(qor::tools::HumanReadable::formatMoney(shownMoney), 11, HUD_WHITE);
        }
        if (capturing) cashDisplay->hide();
    }
    updateWarning(cargoWarning, playerDefinition->getFreeCargoSpace() == 0, "Cargo hold is full");
    updateWarning(sabotageWarning, playerDefinition->beingSabotaged, "The ship is being sabotaged");
}

void PlayerUserInterface::updateWarning(const Ptr& warning, bool shown, const char* tip) {
    if (!warning) return;
    if (shown) warning->show();
    else warning->hide();
    if (warning->isHidden()) return;
    const auto s = getScene();
    if (s && s->guiLayerOK(0) && warning->getHelper()->mOver()) objects::ToolTip::createOver(warning, tip);
}

void PlayerUserInterface::updateMenuButton() {
    const auto s = getScene();
    if (!menuButton || !s || !s->guiLayerOK(0)) return;
    if (clicked(menuButton) && !menuDisplay)
        menuDisplay = std::dynamic_pointer_cast<Entity>(core::Registry::make("gui.QuitToMenu"));
    if (menuDisplay && menuDisplay->_removed) menuDisplay = nullptr;
}

void PlayerUserInterface::updatePirateButton() {
    const auto s = getScene();
    if (!pirateButton || !s || !s->guiLayerOK(0)) return;
    if (clicked(pirateButton)) {
        playerDefinition->pirating = !playerDefinition->pirating;
        tellPiracy(playerDefinition->pirating);
    }
    const bool on = playerDefinition->pirating;
    if (on != pirateIconOn || !pirateIconSet) {
        pirateIconSet = true;
        pirateIconOn = on;
        pirateButton->icon->setImage(Resources::getImage(on ? "pirating-on.png" : "pirating-off.png"));
    }
}

// The skull's click says what it did, beside the button: a player who turned piracy on by
// chance learns that every ship met may now be fought.
void PlayerUserInterface::tellPiracy(bool on) {
    const core::RandomAside aside;
    const auto notice = objects::TextNotifier::create(on ? PIRACY_ON : PIRACY_OFF, 0, 0, on ? objects::TextNotifier::RED : PIRACY_OFF_COLOUR);
    notice->setHandleX(-1);
    notice->position->x = pirateButton->position->x + PIRACY_NOTICE_DX;
    notice->position->y = pirateButton->position->y;
}

void PlayerUserInterface::updateDockingButton() {
    const auto s = getScene();
    if (!dockButton || !s || !s->guiLayerOK(0)) return;
    if (docking && playerIcon) {
        if (playerIcon->target) dockButton->hide();
        else dockButton->show();
        const auto port = planetDock(playerIcon->onPlanet);
        if (!playerIcon->onPlanet || !port || port->beacon) dockButton->hide();
    }
    if (!clicked(dockButton)) return;
    if (docking) {
        if (playerIcon && !playerIcon->target) playerIcon->landOnPlanet(playerIcon->onPlanet);
        return;
    }
    dialog::PortView::installed().flyOff(s);
}

std::shared_ptr<definitions::world::DockLocationDefinition> PlayerUserInterface::planetDock(const std::shared_ptr<galaxy::PlanetIcon>& planet) {
    return planet ? planet->definition : nullptr;
}

// Held for the tick: the planet and ship icons of the map ask it many times a tick.
bool PlayerUserInterface::isMouseOver() {
    const auto s = getScene();
    const int ticks = s ? s->ticks : 0;
    if (ticks == mouseOverUpdate) return mouseOverValue;
    mouseOverUpdate = ticks;
    mouseOverValue = getHelper()->mOverPixelCheck() || (buttonBacking && buttonBacking->getHelper()->mOverPixelCheck()) ||
                     (abilityBarBacking && abilityBarBacking->getHelper()->mOverPixelCheck()) ||
                     std::any_of(abilityIcons.begin(), abilityIcons.end(),
                                 [](const auto& icon) { return icon && icon->getHelper()->mOver(); });
    return mouseOverValue;
}

CORE_REGISTER(PlayerUserInterface) {
    b.field("activeTab", &PlayerUserInterface::activeTab);
    b.field("tabResult", &PlayerUserInterface::tabResult);
    b.field("portraitDisplay", &PlayerUserInterface::portraitDisplay);
    b.field("cashDisplay", &PlayerUserInterface::cashDisplay);
    b.field("playerDefinition", &PlayerUserInterface::playerDefinition);
    b.field("docking", &PlayerUserInterface::docking);
    b.field("dividerSize", &PlayerUserInterface::dividerSize);
    b.field("healthBar", &PlayerUserInterface::healthBar);
    b.field("experienceBar", &PlayerUserInterface::experienceBar);
    b.field("curIconNumber", &PlayerUserInterface::curIconNumber);
}

}  // namespace gui
