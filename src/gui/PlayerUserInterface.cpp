/*
 * Builds the player's display for the kind of scene it stands in and keeps it in step with the
 * player's definition. Construction sorts the scene into a kind, and that kind decides which parts
 * exist: warnings on the system map, side buttons there and at living ports, ability icons there
 * and in battle. Each update then copies money, health, cargo and piracy from the definition to
 * the parts and turns button clicks into actions. Parts that a scene lacks stay null, so the
 * update methods test for them before use.
 */
#include "gui/PlayerUserInterface.h"

#include <algorithm>

#include "base/Contributors.h"
#include "base/WorldData.h"
#include "core/ClassInfo.h"
#include "core/PlainRandom.h"
#include "core/RandomAside.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "dialog/PromptBattleView.h"
#include "dialog/PromptMapView.h"
#include "dialog/PortView.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "screens/Bar.h"
#include "gui/CashAddedDisplay.h"
#include "gui/LargeIcon.h"
#include "gui/MinimizingButton.h"
#include "dialog/Portrait.h"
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

// The display takes the front of the player's list as the ship to show; null when there is no
// player or no ship.
std::shared_ptr<definitions::ship::ShipDefinition> firstShip(const definitions::character::PlayerDefinition* p) {
    return p && !p->ships.empty() ? p->ships.front() : nullptr;
}

double imageHeight(const std::string& name) {
    const auto image = Resources::getImage(name);
    return image ? image->getHeight() : 0;
}

// Tolerates a button that was not built and one without its plugin, so callers need no test of
// their own.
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
    // The order matters: the kind steers the later steps, and the slot counts and the portrait
    // need the player's definition. On the overview the method returns before that definition is
    // fetched, and a null definition is what makes the update return at once.
    InterfaceBase::construct();
    kind = classifyScene();
    // The overview shows no display: it stays an empty entity that does nothing.
    if (kind == SceneKind::Overview) return;
    if (const auto world = base::WorldData::getSingleton()) playerDefinition = world->player;
    playerIcon = icon;
    setupSlotCounts();
    buildConsole();
    // Must be set before the side column is built, because the menu button is placed with it.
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
    // The first match wins, in the order map, port, battle. A map that is not a system map counts
    // as the overview.
    if (const auto& maps = dialog::PromptMapView::installed(); maps.isMap(s))
        return maps.isSystemMap(s) ? SceneKind::SolarSystem : SceneKind::Overview;
    if (dialog::PortView::installed().isPort(s)) {
        const auto port = portOf(s);
        // A dead port, or one in dead space, gets neither side buttons nor ability icons. A port
        // scene that yields no dock still counts as docked.
        return port && (port->dead || port->deadSpace) ? SceneKind::DeadDock : SceneKind::Docked;
    }
    if (dialog::PromptBattleView::installed().isBattle(s)) return SceneKind::Battle;
    return SceneKind::Other;
}

void PlayerUserInterface::buildConsole() {
    // Handles -1 and 1 pin the picture by its lower left corner to that corner of the window.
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
    // Starts 3 pixels inside the console's right edge, so the two pictures overlap and leave no
    // gap.
    extension->position->x = getWidth() - 3;
    extension->position->y = Config::gameWindowHeight;
    extension->setHandleX(-1);
    extension->setHandleY(1);
    addChild(extension);
    extension->setLayerByName("gui0");
}

void PlayerUserInterface::buildPortrait() {
    const std::string face = playerDefinition ? playerDefinition->portraitName : std::string();
    portraitDisplay = dialog::Portrait::create("gui5", face + ".png", "");
    if (portraitDisplay->foreground) portraitDisplay->foreground->hide();
    portraitDisplay->position->x = 4;
    portraitDisplay->position->y = Config::gameWindowHeight - 4;
    portraitDisplay->setHandle(-1, 1);
}

void PlayerUserInterface::buildCashFigure() {
    cashDisplay = Entity::create();
    cashDisplay->setLayerByName("gui5");
    // Empty for now; the first update writes the sum.
    cashDisplay->getHelper()->setText("", 10);
    // The text is held by its right edge, so a longer sum grows to the left.
    cashDisplay->setHandleX(1);
    cashDisplay->setHandleY(1);
    cashDisplay->position->x = 112;
    cashDisplay->position->y = Config::gameWindowHeight - 172;
    cashDisplay->setIsScreenCoordinates(true);
}

void PlayerUserInterface::buildWarnings() {
    // The two warnings stand 23 pixels apart, cargo above sabotage: in a window 600 high their
    // lower edges are at 516 and 539.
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
    // Made through the registry by its class name, so this code needs no header for the class. The
    // cast gives null if the made object is not an entity.
    unlockPlanetDisplay = std::dynamic_pointer_cast<Entity>(core::Registry::make("galaxy.UnlockingPlanetDisplay"));
    if (kind == SceneKind::Docked) createMarquee();
    // The wanted level appears only where no marquee was made, so the marquee has to be tried
    // first.
    if (!marquee && !Config::capturingVideo) wantedDisplay = WantedLevelDisplay::create();
    // Keep this order: the pirate button is placed from the dock button, and the menu button from
    // the tabs.
    createDockButton();
    createPirateButton();
    createTabs();
    const auto s = getScene();
    // Counts each side button in the scene, including those just made; at the limit the menu
    // button is left out.
    if (s && static_cast<int>(s->entities->every<MinimizingButton>()->size()) < MAX_SIDE_BUTTONS) createMenuButton();
}

void PlayerUserInterface::createMarquee() {
    const auto port = portOf(getScene());
    // Leaves marquee null, and the caller then shows the wanted level instead.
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
    // Puts the divider's middle so that its top touches the bottom of the entity above. With that
    // entity at y 300 and 40 high and a divider of 6, y is 300 + 20 + 3 = 323, and the divider
    // spans 320 to 326.
    divider->position->y = above->position->y + above->getHeight() / 2 + divider->getHeight() / 2;
    divider->setHandleX(-1);
    divider->position->x = 0;
    // While capturing at a port the divider goes off screen to the left, as the side buttons do in
    // their own update.
    if (Config::capturingVideo && kind == SceneKind::Docked) divider->position->x -= 5000;
    return divider;
}

void PlayerUserInterface::setupSlotCounts() {
    const auto ship = firstShip(playerDefinition.get());
    // The first two counts follow the ship's special weapons and bridge, with 3 each when there is
    // no ship; the third is fixed at 3.
    slotCounts = {ship ? static_cast<int>(ship->specialWeapons.size()) : 3, ship ? static_cast<int>(ship->bridge.size()) : 3, 3};
    // Start positions belong to the old counts, so they are dropped together with them.
    slotStartPos.clear();
}

// ------------------------------------------------------------------ side buttons

void PlayerUserInterface::createDockButton() {
    // One button serves two purposes. The choice made here is kept in docking, which later decides
    // whether a click lands on a planet or leaves the port.
    docking = dialog::PromptMapView::installed().isSystemMap(getScene());
    dockButton = docking ? MinimizingButton::create("Dock", "tab-dock-icon.png", "gui2")
                         : MinimizingButton::create("Leave", "tab-fly-icon.png", "gui2");
    dockButton->setPosition(SIDE_BUTTON_X, DOCK_BUTTON_Y);
}

void PlayerUserInterface::createPirateButton() {
    pirateButton = MinimizingButton::create("Pirate", "pirating-off.png", "gui2");
    // Exactly one button height above the dock button, which must therefore exist already.
    pirateButton->setPosition(SIDE_BUTTON_X, dockButton->position->y - dockButton->getHeight());
}

void PlayerUserInterface::createMenuButton() {
    menuButton = MinimizingButton::create("Menu", "tab-menu-icon.png", "gui2");
    double top = Config::gameWindowHeight;
    // Screen y grows downwards, so the smallest y is the topmost tab. Without tabs the window's
    // bottom edge is used.
    if (interfaceTabs)
        for (const auto& [name, tab] : *interfaceTabs) top = std::min(top, tab->position->y);
    // Leaves room for the divider. With the top tab at y 360, a divider of 6 and buttons 40 high,
    // y is 360 - 6 - 40 = 314; the divider then spans 334 to 340, where the tab begins.
    menuButton->setPosition(SIDE_BUTTON_X, top - dividerSize - menuButton->getHeight());
    createDivider(menuButton);
}

std::shared_ptr<std::vector<std::string>> PlayerUserInterface::toolTipText() {
    // Built on the first call and kept after that. In a scene that is neither battle, port nor map
    // the result stays null.
    if (_toolTipText) return _toolTipText;
    const auto s = getScene();
    if (dialog::PromptBattleView::installed().isBattle(s))
        _toolTipText = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Menu", "Flee", "Drop Cargo"});
    else if (dialog::PortView::installed().isPort(s))
        _toolTipText = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Menu", "Take Off", "Port Info"});
    else if (dialog::PromptMapView::installed().isMap(s))
        _toolTipText = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Menu", "Land", "Information"});
    return _toolTipText;
}

// ------------------------------------------------------------------ per tick

void PlayerUserInterface::_update() {
    if (!playerDefinition) return;
    const bool capturing = Config::capturingVideo;
    if (capturing) {
        // Repeated in each update while capturing, so parts shown again in between are hidden
        // anew.
        hide();
        if (portraitDisplay) portraitDisplay->hide();
        if (interfaceTabs)
            for (const auto& [name, button] : *interfaceTabs) button->hide();
    }
    const auto ship = firstShip(playerDefinition.get());
    // A total of 0 would make the division meaningless, so the bar then keeps its last value.
    if (ship && healthBar && ship->totalHealth > 0) healthBar->setProgress(ship->health / ship->totalHealth);
    // On the map a rebuild waits for the device in use: its icon holds the use.
    const bool rebuild = kind == SceneKind::Docked || (kind == SceneKind::SolarSystem && !iconInUse());
    // The changed bridge is only asked about when a rebuild is allowed at this moment. In battle
    // the icons made at construction stay.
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
    // Outside the system map the warnings are not built, and the call does nothing.
    if (!warning) return;
    if (shown) warning->show();
    else warning->hide();
    if (warning->isHidden()) return;
    const auto s = getScene();
    // The tip needs gui layer 0 to be free, so it does not appear while something on a higher
    // layer holds the input.
    if (s && s->guiLayerOK(0) && warning->getHelper()->mOver()) objects::ToolTip::createOver(warning, tip);
}

void PlayerUserInterface::updateMenuButton() {
    const auto s = getScene();
    if (!menuButton || !s || !s->guiLayerOK(0)) return;
    // Holding menuDisplay keeps a second menu from opening over the first. It is let go only after
    // the click test, so the tick that notices the closed menu does not also open a new one.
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
    // The icon follows the definition, not the click, so a change of piracy made elsewhere shows
    // too. pirateIconSet makes the first pass set the picture whatever the starting values are.
    if (on != pirateIconOn || !pirateIconSet) {
        pirateIconSet = true;
        pirateIconOn = on;
        pirateButton->icon->setImage(Resources::getImage(on ? "pirating-on.png" : "pirating-off.png"));
    }
}

// The skull's click says what it did, beside the button: a player who turned piracy on by
// chance learns that every ship met may now be fought.
void PlayerUserInterface::tellPiracy(bool on) {
    // Declared before the notice is made and alive until the method returns, so it covers the
    // whole making of the notice.
    const core::RandomAside aside;
    const auto notice = objects::TextNotifier::create(on ? PIRACY_ON : PIRACY_OFF, 0, 0, on ? objects::TextNotifier::RED : PIRACY_OFF_COLOUR);
    // The notice is made at 0, 0 and moved here; held by its left edge, its text runs away from
    // the button.
    notice->setHandleX(-1);
    notice->position->x = pirateButton->position->x + PIRACY_NOTICE_DX;
    notice->position->y = pirateButton->position->y;
}

void PlayerUserInterface::updateDockingButton() {
    const auto s = getScene();
    if (!dockButton || !s || !s->guiLayerOK(0)) return;
    // On the map the button shows only when the ship has no target and is at a planet whose port
    // exists and is no beacon. The second test comes last, so it can overrule the show() before
    // it.
    if (docking && playerIcon) {
        if (playerIcon->target) dockButton->hide();
        else dockButton->show();
        const auto port = planetDock(playerIcon->onPlanet);
        if (!playerIcon->onPlanet || !port || port->beacon) dockButton->hide();
    }
    if (!clicked(dockButton)) return;
    if (docking) {
        // The target is tested again at the click, so a ship under way does not land.
        if (playerIcon && !playerIcon->target) playerIcon->landOnPlanet(playerIcon->onPlanet);
        return;
    }
    dialog::PortView::installed().flyOff(s);
}

std::shared_ptr<definitions::world::DockLocationDefinition> PlayerUserInterface::planetDock(const std::shared_ptr<galaxy::PlanetIcon>& planet) {
    // The null test lets callers pass the ship's current planet without checking it first.
    return planet ? planet->definition : nullptr;
}

// Held for the tick: the planet and ship icons of the map ask it many times a tick.
bool PlayerUserInterface::isMouseOver() {
    const auto s = getScene();
    const int ticks = s ? s->ticks : 0;
    // The first question in a tick settles the answer for the rest of it, so a pointer or icon
    // that moves later in the same tick counts from the next one. Without a scene the tick is
    // taken as 0.
    if (ticks == mouseOverUpdate) return mouseOverValue;
    mouseOverUpdate = ticks;
    // The console and the two backings are tested by pixel, so their transparent parts let the
    // pointer through to the map; the ability icons use the plain hover test. Null backings and
    // icons are skipped.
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
