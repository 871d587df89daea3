/*
 * Runs a stay at a dock tick by tick: the camera's descent, repair, music, clicks and keys, and
 * finally the take-off. flyingOff ties the steps together: it is 0 while docked, is set to 1 to
 * start leaving, and is then counted up by updateTakeOff until the scene is popped. The order
 * inside _update matters, since the descent writes the camera first, the take-off overrides it and
 * the clamp comes after both. Most player input is held back by the interface layer count, which
 * the take-off keeps raised as it removes panels.
 */
#include "scenes/DockedScene.h"

#include <algorithm>
#include <cmath>

#include "base/QuestLogic.h"
#include "definitions/world/SalePricing.h"
#include "base/WorldData.h"
#include "battle/CapitalShip.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "docked/TradeLocation.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "gui/MinimizingButton.h"
#include "gui/PlayerUserInterface.h"
#include "gui/SaveProblemNotify.h"
#include "base/SavedData.h"
#include "objects/TextNotifier.h"
#include "panels/PanelBase.h"
#include "qor/InputManager.h"
#include "qor/Key.h"
#include "qor/audio/AudioScene.h"
#include "qor/audio/GameSound.h"
#include "qor/flash/display/Image.h"
#include "qor/flash/display/View.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/EntityManager.h"
#include "qor/plugins/EntityButton.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Mouse.h"
#include "qor/tools/Point.h"

namespace scenes {

using qor::game::Entity;
using qor::tools::Interpolation;

namespace {

constexpr int KEY_MARKET = 67;
constexpr int KEY_MECHANIC = 77;
constexpr int KEY_SHIPYARD = 83;
constexpr int NAME_FADE_START = 600;
constexpr double NAME_FADE_TICKS = 50;
constexpr double FOREGROUND_OPEN_EDGE = 50;  // a foreground this far in lets more of the middle show
constexpr std::uint32_t REPAIR_COLOUR = 0xFF00D8FFu;

// Searches by dotted class name, so the class need not be included here. Entities already marked
// removed can still be listed and are passed over.
bool holds(qor::game::Scene& scene, std::string_view dottedName) {
    for (const auto& e : *scene.entities->every(dottedName))
        if (!e->_removed) return true;
    return false;
}

}  // namespace

std::shared_ptr<DockedScene> DockedScene::create() {
    auto scene = std::make_shared<DockedScene>();
    scene->construct();
    return scene;
}

void DockedScene::construct() { GameScene::construct(); }

// A scene without a definition counts as a living port in both tests; dead space counts only in
// the second.
bool DockedScene::isDead() const { return definition && definition->dead; }
bool DockedScene::isDeadOrDeadSpace() const { return definition && (definition->dead || definition->deadSpace); }

double DockedScene::cameraY() const { return view && view->camera ? view->camera->y : 0; }
// Without a view or camera the write is dropped, and cameraY reads 0.
void DockedScene::setCameraY(double y) {
    if (view && view->camera) view->camera->y = y;
}

// ---------------------------------------------------------------- questions

bool DockedScene::inAct3() {
    const auto player = base::WorldData::runningPlayer();
    if (!player || player->quests.empty() || !player->quests.front()) return false;
    // The first affiliation has to be below 0.5: a player at exactly 0.5, or with no affiliations,
    // gets false whatever the act.
    if (player->factionAffiliation.empty() || player->factionAffiliation[0] >= 0.5) return false;
    return player->act >= ACT_THREE;
}

// Also a condition of the automatic repair, which therefore never happens at a dead planet or in
// dead space.
bool DockedScene::hasMechanic() { return !isDeadOrDeadSpace(); }

bool DockedScene::hasCommodity() {
    return std::any_of(locations.begin(), locations.end(),
                       [](const auto& l) { return l && !l->_removed && l->type == "commodities"; });
}

bool DockedScene::hasChancePanel() { return holds(*this, "chance.ChancePanelBase"); }

bool DockedScene::hasPanel() { return holds(*this, "panels.PanelBase"); }

bool DockedScene::firstPanelTick() {
    // internalTicks equal to 1 picks out a single tick of a panel's life, so opening one brings
    // one more repair attempt and not one on each tick. That attempt still has to pass the tests
    // in doAutoRepair.
    for (const auto& e : *entities->every<panels::PanelBase>())
        if (!e->_removed && e->internalTicks == 1) return true;
    return false;
}

bool DockedScene::repairFree() {
    const auto player = base::WorldData::runningPlayer();
    // Both are needed: this very dock, and the quest finished by the running player.
    return definition && definition->number == FREE_REPAIR_DOCK && player && player->getQuestFinished(FREE_REPAIR_QUEST);
}
// ---------------------------------------------------------------- running

void DockedScene::_update() {
    // Comes before updateTakeOff, so a departure started here is already counted from 1 to 2 in
    // the same tick.
    if (isDeadOrDeadSpace() && deadPlanetNoMenu) updateDeadLeave();
    // Both ends of the window are exclusive. The repair is tried on every tick inside it and
    // relies on the cost being 0 at full health to charge only once.
    if ((ticks > REPAIR_FROM_TICK && ticks < REPAIR_TO_TICK) || firstPanelTick()) doAutoRepair();
    updateMusic();
    if (const auto world = base::WorldData::getSingleton()) world->update();
    updateNameDisplay();
    updateParallax(cameraY());
    updateLocationClicks();
    updateDescent();
    // The flag records that a chance panel has been seen. Without it the ship would leave on the
    // first tick, before the panel had appeared.
    if (isDead()) {
        if (hasChancePanel()) chancePanelCreated = true;
        else if (chancePanelCreated && flyingOff == 0) flyingOff = 1;
    }
    // Replaces the height updateDescent has just set, easing from the descent's position up to the
    // top of its range. At a dead planet the camera is left to the descent.
    if (flyingOff > 0 && !isDead())
        setCameraY(Interpolation::squareSquareInterpolateLock(descendCameraY, -DESCENT_HEIGHT,
                                                              flyingOff / static_cast<double>(TAKE_OFF_TICKS)) +
                   cameraOffsetY);
    if (flyingOff > 0)
        for (const auto& e : liveEntities())
            if (core::isA(*e, "gui.Notify")) e->remove();
    // Has to follow both camera writers above, as either may step outside the range.
    clampCamera();
    updateEscape();
    updateTakeOff();
    updateHotKeys();
    if (questLogic) questLogic->update();
    updateSkipText();
    GameScene::_update();
}

void DockedScene::updateMusic() {
    const auto audio = qor::audio::AudioScene::getSingleton();
    if (!audio) return;
    if (audio->isMusicFinished("theme-music.mp3")) {
        const auto player = base::WorldData::runningPlayer();
        if (player && player->getWantedLevel() > 0) {
            // This runs on every tick, so the test keeps the wanted track from being set again
            // while it plays.
            if (!audio->isMusicPlaying("wanted-music.mp3")) audio->setMusic("wanted-music.mp3", true);
        } else {
            audio->setMusic(trackName, false);
        }
    }
    audio->update();
}

void DockedScene::updateNameDisplay() {
    if (!nameDisplay) return;
    // Opaque up to tick 600, half gone at 625 and invisible from 650.
    if (ticks > NAME_FADE_START)
        nameDisplay->setAlpha(Interpolation::linearInterpolateLock(1, 0, (ticks - NAME_FADE_START) / NAME_FADE_TICKS));
    // Opening a panel ends the name display for good: the pointer is cleared, and later calls
    // return at the top.
    if (hasPanel()) {
        nameDisplay->remove();
        nameDisplay = nullptr;
    }
}

void DockedScene::updateParallax(double camera) {
    // The camera passed in is the one from before this tick's descent step.
    if (!middle || !foreground) return;
    const auto image = foreground->getImage();
    const auto bounds = image ? image->getPixelBoundaries() : std::vector<int>{};
    // The middle layer follows only part of the camera's movement, which gives the depth. With the
    // camera at -100 it stands at 125 for an open foreground and at 100 otherwise; a foreground
    // with no image or no bounds takes the second case.
    if (!bounds.empty() && bounds[0] > FOREGROUND_OPEN_EDGE) middle->position->y = camera * 3 / 4 + 200;
    else middle->position->y = camera * 0.6 + 160;
}

void DockedScene::updateLocationClicks() {
    // Locations answer only while no interface layer is up and the display exists.
    if (guiLayerNumber != 0 || !playerUserInterface) return;
    static const char* const OPENED[] = {"commodities", "shipbuilder", "shipitems", "bar", "mechanic"};
    for (std::size_t k = 0; k < locations.size(); ++k) {
        const auto& location = locations[k];
        if (!location || location->_removed || !location->getHelper()->mHit()) continue;
        // A clicked location of another type is ignored here. The tab is then found by the
        // location's display name, not by its type.
        if (std::find(std::begin(OPENED), std::end(OPENED), location->type) == std::end(OPENED)) continue;
        playerUserInterface->setActiveTabByName(location->typeDisplayName);
    }
}

void DockedScene::updateDescent() {
    // The descent slows as it nears 0: at -100 the speed is capped at 2, at -20 it is 1, and from
    // -4 on it stays at the floor of 0.2. Without that floor the camera would creep towards 0 and
    // never arrive; clampCamera cuts off the last overshoot.
    const double speed = std::max(std::min(-descendCameraY / 20, 2.0), 0.2);
    descendCameraY += speed;
    setCameraY(descendCameraY + cameraOffsetY);
}

void DockedScene::clampCamera() {
    // The camera stays between cameraOffsetY - DESCENT_HEIGHT and cameraOffsetY. descendCameraY is
    // reset along with it, or it would go on growing by 0.2 a tick after landing.
    if (cameraY() < cameraOffsetY - DESCENT_HEIGHT) {
        setCameraY(cameraOffsetY - DESCENT_HEIGHT);
        descendCameraY = -DESCENT_HEIGHT;
    }
    if (cameraY() > cameraOffsetY) {
        setCameraY(cameraOffsetY);
        descendCameraY = 0;
    }
}

void DockedScene::updateTakeOff() {
    if (flyingOff <= 0) return;
    flyingOff += 1;
    // The count goes from 1 to 2 on the first pass, so the sound plays once per take-off.
    if (flyingOff == 2 && !isDead()) qor::audio::GameSound::playSound("takeoff.mp3");
    const bool clicked = qor::InputManager::mouse && qor::InputManager::mouse->getClick();
    const bool shipGone = playerShip && playerShip->position->x > SHIP_GONE_X;
    // Three things end the take-off: the time limit, a click once SKIP_AFTER_TICKS has passed, or
    // the ship passing SHIP_GONE_X. An open dialog scene holds back all three.
    if (!hasDialogScene() && (flyingOff > TAKE_OFF_LIMIT || (flyingOff > SKIP_AFTER_TICKS && clicked) || shipGone)) {
        // flyOff may have popped the scene earlier in this same tick through Esc; the flag guards
        // against popping twice.
        if (!removeFromStack) popScene();
    }
    removePanels();
}

// Esc closes the open panels first; the next Esc takes off. The press is used up by the
// close, so nothing else in this tick takes it for a take-off.
void DockedScene::updateEscape() {
    const auto& keys = qor::InputManager::keyboard;
    // With a dialog scene or a chance panel open the press is left unconsumed, so that they can
    // still read it.
    if (!keys || !keys->isHit(qor::Key::ESCAPE) || hasDialogScene() || hasChancePanel()) return;
    keys->consume(qor::Key::ESCAPE);
    // Once the take-off is running, Esc skips the panels and goes to flyOff, which can then end
    // the scene early.
    if (flyingOff == 0 && closePanels()) return;
    flyOff();
}

// Unlike removePanels this does not raise the interface count again, so the port wakes up once the
// panels are gone. The result tells updateEscape whether the press has been spent.
bool DockedScene::closePanels() {
    bool closed = false;
    for (const auto& e : liveEntities()) {
        if (!std::dynamic_pointer_cast<panels::PanelBase>(e) || e->_removed) continue;
        e->remove();
        closed = true;
    }
    return closed;
}

// A panel's removal lowers the interface count: it is raised again so that the locations
// and keys stay asleep through the take-off.
void DockedScene::removePanels() {
    for (const auto& e : liveEntities()) {
        if (!std::dynamic_pointer_cast<panels::PanelBase>(e)) continue;
        e->remove();
        guiLayerPush();
    }
}

void DockedScene::updateHotKeys() {
    const auto& keys = qor::InputManager::keyboard;
    if (!keys) return;
    struct HotKey {
        int code;
        const char* tab;
        const char* panel;
    };
    static constexpr HotKey HOT_KEYS[] = {{KEY_MARKET, "Market", "panels.CommodityMarket"},
                                          {KEY_MECHANIC, "Mechanic", "panels.ShipPanel"},
                                          {KEY_SHIPYARD, "Ships", "panels.ShipMerchant"}};
    const auto tabs = playerUserInterface ? playerUserInterface->interfaceTabs : nullptr;
    for (const auto& key : HOT_KEYS) {
        if (!keys->isHit(key.code)) continue;
        const bool portFree = guiLayerOK(0);
        // Through the display's tab where the port shows one, so that the tabs, their Close
        // and the keys answer over the panel as they do when the tab was clicked (a panel made
        // behind the display's back would leave them asleep until Esc), and a key changes the
        // open panel as its tab would.
        const bool hasTab = tabs && tabs->count(key.tab);
        // With the Market tab open, its own key does nothing, while the Mechanic key switches
        // over. hasTab is tested first because at() throws for a tab the port does not have.
        const bool alreadyOpen = hasTab && playerUserInterface->activeTab == tabs->at(key.tab);
        if (hasTab && (portFree || (onlyTabPanelOpen() && !alreadyOpen)))
            playerUserInterface->setActiveTabByName(key.tab);
        else if (portFree)
            core::Registry::make(key.panel);
    }
}

// The display's own panel is open with nothing over it (no notice, no talk): its tabs answer.
bool DockedScene::onlyTabPanelOpen() const {
    const auto& ui = playerUserInterface;
    return ui && ui->activeTab && ui->activeTab->button && ui->tabResult && !ui->tabResult->_removed &&
           guiLayerOK(ui->activeTab->button->layer);
}

void DockedScene::updateSkipText() {
    if (flyingOff == 0) return;
    if (!skipFlyOffDisplay) {
        skipFlyOffDisplay = Entity::create();
        // Fixed to the screen, so the climbing camera does not carry the text away.
        skipFlyOffDisplay->setIsScreenCoordinates(true);
        skipFlyOffDisplay->position->x = isDeadOrDeadSpace() ? 16 : 36;
        skipFlyOffDisplay->position->y = 18;
        skipFlyOffDisplay->setHandleX(-1);
        skipFlyOffDisplay->setLayerByName("gui0");
        skipFlyOffDisplay->getHelper()->setText("Click to Skip", 16, 0xFFFFFF);
        skipFlyOffDisplay->setAlpha(0);
        return;
    }
    // Gains 0.01 a tick, so the text takes about 100 ticks to appear in full.
    skipFlyOffDisplay->setAlpha(std::min(1.0, skipFlyOffDisplay->alpha + 0.01));
}

// A save that fails is told at once, at landing and at take-off alike: the player may
// otherwise quit believing the game is kept. So is what a save that went on found.
std::shared_ptr<gui::SaveProblemNotify> DockedScene::saveGame(const std::string& occasion) {
    const auto saved = base::SavedData::getSingleton();
    if (!saved) return nullptr;
    const auto world = base::WorldData::getSingleton();
    // The place completes the occasion's sentence: with no name to use, a take-off reads "your
    // take-off from port".
    const std::string place = definition && !definition->name.empty() ? definition->name : "port";
    if (!saved->saveAt(world ? world->player : nullptr, occasion + place))
        return gui::SaveProblemNotify::create("Game Not Saved", saved->saveProblem);
    // Looked at only after a save that succeeded. A null result means there is nothing to tell,
    // which flyOff takes as leave to start at once.
    if (!saved->saveNote.empty()) return gui::SaveProblemNotify::create("Game Saved", saved->saveNote);
    return nullptr;
}

void DockedScene::flyOff() {
    // While docked, the first call saves and either starts the take-off or puts up a notice. A
    // second call with the notice still open only closes it and does not save again.
    if (flyingOff == 0) {
        // The take-off's notices are closed as it starts: this one holds the ship until it
        // has been read, and closing it (its button, or this call again) takes off as it
        // fades out.
        if (const auto notice = takeOffNotice_.lock(); notice && !notice->_removed) {
            notice->remove();
        } else if (const auto told = saveGame("your take-off from ")) {
            told->shipFlyOff = true;
            // If the notice is gone and flyingOff is still 0, the next call saves afresh.
            takeOffNotice_ = told;
        } else {
            flyingOff = 1;
        }
    } else if (flyingOff > SKIP_AFTER_TICKS && !removeFromStack) {
        // A call during the take-off ends it early, but only after SKIP_AFTER_TICKS and if the
        // scene is not already leaving the stack.
        popScene();
    }
}

void DockedScene::updateDeadLeave() {
    const int pods = static_cast<int>(entities->every("objects.PlanetPod")->size());
    int dialogs = 0;
    // Adds 1 for each container not yet marked removed.
    for (const auto& e : *entities->every("dialog.DialogContainer")) dialogs += !e->_removed;
    if (dialogs > 0) deadLeaveHadDialogContainer = true;
    // The ship leaves only after a dialog has been seen and closed and no pods remain. Without the
    // remembered flag, the first tick, with neither pods nor dialogs, would already start the
    // take-off.
    if (pods == 0 && deadLeaveHadDialogContainer && flyingOff == 0 && dialogs == 0) flyingOff = 1;
}

// ---------------------------------------------------------------- automatic repair

void DockedScene::doAutoRepair() {
    if (panicEvent && panicEvent->disablesAutoRepair()) return;
    const auto player = base::WorldData::runningPlayer();
    if (!player) return;
    // Cleared before the tests below, so docking ends the sabotage even when there is no mechanic,
    // no money or nothing to repair. Only an event that disables the repair prevents it.
    player->sabotagedEnginesTimer = 0;
    if (flyingOff != 0 || !guiLayerOK(0) || !hasMechanic() || player->ships.empty() || !player->ships.front()) return;
    const auto ship = player->ships.front();
    const int price = ship->healthCost();
    const bool free = repairFree();
    // Having exactly the price is enough: 500 pays for a repair of 500. A free repair ignores the
    // player's money.
    if (price == 0 || (!free && player->money < price)) return;
    qor::audio::GameSound::playSound("repair.mp3");
    const double x = playerShip ? playerShip->position->x : 0;
    const double y = playerShip ? playerShip->position->y : 0;
    if (free) {
        objects::TextNotifier::create("Ship Auto Repaired for free!", x, y, REPAIR_COLOUR);
    } else {
        objects::TextNotifier::create("Ship Auto Repaired for $" + qor::tools::HumanReadable::formatInteger(price), x,
                                      y, REPAIR_COLOUR);
        // Widened to 64 bits before the sign changes, so the negation cannot overflow an int.
        player->changeMoney(-std::int64_t{price});
    }
    ship->health = ship->totalHealth;
    // Ships on screen carry a health of their own besides the definition's. Those sharing the
    // player's definition object are brought up to full as well, and other ships in port are left
    // alone.
    for (const auto& e : *entities->every<battle::CapitalShip>()) {
        auto& capital = static_cast<battle::CapitalShip&>(*e);
        if (capital.definition != ship) continue;
        capital.resetHealthImage();
        capital.health = capital.totalHealth;
    }
}

CORE_FIELDS(DockedScene, worldNumber, playerShipIcon, enemyShipIcon, panicEvent, foreground, middle, locations,
            fogLayer, name, nameDisplay, solarSystemPricing, pricing, playerUserInterface, flyingOff, descendCameraY,
            playerShip, definition, chancePanelCreated, trackName, cameraOffsetY, questLogic, overrideWorldNumber,
            deadPlanetNoMenu, deadLeaveHadDialogContainer, skipFlyOffDisplay, coloring, createdQuestPods)

std::vector<Entity::Ptr> DockedScene::liveEntities() {
    // The result is a separate list that shares ownership of its entities, so callers can remove
    // them while looping without disturbing the scene's own collection.
    std::vector<Entity::Ptr> all;
    for (const auto& e : *entities->every<Entity>())
        if (!e->_removed) all.push_back(e);
    return all;
}

}  // namespace scenes
