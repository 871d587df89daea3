/*
 * Lets the player wait in hiding while the wanted level falls, with a bar showing how much is
 * gone. Each update lowers the level, redraws the bar and may raise a chance event. An event opens
 * as a subPrompt: this prompt hides itself and stands still until that one is removed, then shows
 * itself again. Each kind of event is tried at most once per hide-out. Reaching level 0 or
 * choosing to leave starts the take-off, swaps in a fresh system map and moves the clock on.
 */
#include "dialog/DialogClassHidingOut.h"

#include <algorithm>

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "dialog/ChanceNotices.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogPromptClearWantedLevel.h"
#include "dialog/DialogPromptStageDisplay.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/DialogPromptStageDisplayTalk.h"
#include "dialog/PromptMapView.h"
#include "dialog/PortView.h"
#include "screens/Bar.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "qor/tools/Interpolation.h"
#include "qor/tools/Random.h"
#include "qor/tools/Reflection.h"

namespace dialog {

using definitions::factions::FactionDefinition;

std::shared_ptr<DialogClassHidingOut> DialogClassHidingOut::create() {
    auto prompt = std::make_shared<DialogClassHidingOut>();
    prompt->construct();
    return prompt;
}

void DialogClassHidingOut::construct() {
    DialogPrompt::construct();
    hidingOutProgress = screens::Bar::create("hslider-backing.png", "hslider-front.png", "gui7");
    worldData = base::WorldData::getSingleton();
    // The random part plus 100 must be counted down, one per update, before the first event can
    // come.
    hideoutEventTimer = qor::tools::Random::randInt2(200) + 100;
    title.clear();
}

void DialogClassHidingOut::_init() {
    setup("Hiding Out...", {"Leave/leave"});
    // The bar hangs on the first talk box, so it can be attached only after setup has built the
    // display.
    if (display && !display->talkDisplay.empty())
        display->talkDisplay[0]->addChild(hidingOutProgress, 0, hidingOutProgress->getHeight() / 2);
    const auto p = base::WorldData::runningPlayer();
    // Fixed here as the full length of the bar; later levels are measured against it.
    startingWantedLevel = p ? p->getWantedLevel() : 0;
    currentWantedLevel = startingWantedLevel;
    const auto& running = qor::Machine::currentlyUpdatingScene;
    const auto machine = running ? running->machine.lock() : qor::Machine::singleton;
    // Takes the first scene that yields a map definition. Its side levels set the strength of
    // ambushers, and without one no event is raised.
    if (machine)
        for (const auto& s : machine->scenes)
            if (auto map = PromptMapView::installed().definition(s)) {
                def = map;
                break;
            }
}

void DialogClassHidingOut::showAll(bool visible) {
    // The qualified call runs Entity's own version. Dispatched to this class's show or hide, it
    // would come back into showAll without end.
    const auto apply = [visible](qor::game::Entity& e) { visible ? e.Entity::show() : e.Entity::hide(); };
    apply(*this);
    if (!display) return;
    apply(*display);
    for (const auto& talk : display->talkDisplay) apply(*talk);
    for (const auto& option : display->optionDisplay) apply(*option);
}

// Gives up the GUI layer that show takes again, so the two must be called in pairs.
void DialogClassHidingOut::hide() {
    showAll(false);
    if (const auto scene = getScene()) scene->guiLayerPop();
}

void DialogClassHidingOut::show() {
    showAll(true);
    if (const auto scene = getScene()) scene->guiLayerPush();
}

void DialogClassHidingOut::_update() {
    DialogPrompt::_update();
    if (subPrompt) {
        // While the event is open nothing below runs: the wanted level, the bar and the event
        // timer all wait.
        if (!subPrompt->_removed) return;
        subPrompt = nullptr;
        show();
    }
    const auto p = base::WorldData::runningPlayer();
    if (p) {
        p->modifyWantedLevel(-WANTED_FALL);
        // Read back from the player rather than calculated, so changes made by an event count too.
        currentWantedLevel = p->getWantedLevel();
    }
    // Nothing to hide from is a hide-out complete.
    const double progress =
        startingWantedLevel > 0 ? 1 - static_cast<double>(currentWantedLevel) / startingWantedLevel : 1;
    hidingOutProgress->setProgress(progress);
    if (hideoutEventTimer > 0) --hideoutEventTimer;
    // An event needs the draw, a timer run down to 0 and a bar still short of EVENTS_UNTIL.
    if (!removing && core::PlainRandom::next() < EVENT_ODDS && hideoutEventTimer == 0 &&
        hidingOutProgress->progress < EVENTS_UNTIL) {
        // The wait grows by 100 for each kind already used: after two it is 200 to 399 updates.
        // The kind about to be drawn is not yet counted.
        hideoutEventTimer = 100 * static_cast<int>(eventsRaised.size()) + qor::tools::Random::randInt(0, 199);
        triggerHideoutEvent();
    }
    if (!removing && (hit("leave") || currentWantedLevel <= 0)) leave();
}

// Closes the hide-out and prepares the map the ship returns to. The clock jumps even if no map
// could be swapped in.
void DialogClassHidingOut::leave() {
    remove();
    const auto scene = getScene();
    PortView::installed().startTakeOff(scene);
    const auto machine = scene ? scene->machine.lock() : nullptr;
    const auto p = base::WorldData::runningPlayer();
    // Swapping the second scene from the end needs two scenes; with fewer, the unsigned index
    // would wrap round.
    if (machine && p && machine->scenes.size() >= 2) {
        const auto map = PromptMapView::installed().makeSystemMap(p->currentWorld, p->currentPlanet);
        if (map) machine->swapScene(machine->scenes[machine->scenes.size() - 2], map);
    }
    if (worldData) worldData->ticks += CLOCK_JUMP;
}

void DialogClassHidingOut::triggerHideoutEvent() {
    const int kind = qor::tools::Random::randInt(AMBUSH, EVENT_KINDS - 1);
    // A kind drawn again brings nothing, so events thin out as the kinds are used up.
    if (std::find(eventsRaised.begin(), eventsRaised.end(), kind) != eventsRaised.end()) return;
    // Recorded before the attempt, so a kind that cannot be raised now, for want of money or
    // space, is used up as well.
    eventsRaised.push_back(kind);
    if (!def) return;
    if (auto raised = raiseEvent(kind)) {
        hide();
        subPrompt = raised;
    }
}

// Makes the prompt for one kind, or returns null when its conditions fail, in which case the
// hide-out goes on undisturbed.
std::shared_ptr<DialogPrompt> DialogClassHidingOut::raiseEvent(int kind) {
    const auto p = base::WorldData::runningPlayer();
    if (!p) return nullptr;
    // Blends the faction's strength on this map with the player's level, then cuts to a whole
    // number. A faction beyond the end of the table has strength 0.
    const auto level = [this, p](int faction) {
        const auto& sides = def->sideLevels;
        const double side = faction < static_cast<int>(sides.size()) ? sides[static_cast<std::size_t>(faction)] : 0;
        return static_cast<int>(qor::tools::Interpolation::linearInterpolateLock(side, p->level, 0.35));
    };
    switch (kind) {
        case AMBUSH:
        case BOUNTY_HUNTER: {
            const int faction = kind == AMBUSH ? FactionDefinition::FACTION_PIRATES : FactionDefinition::FACTION_BOUNTY_HUNTERS;
            auto negotiation = DialogClassBattle::create();
            negotiation->character = base::GalaxyCharacters::getSingleton()->getCharacter(faction, level(faction));
            negotiation->context = kind == AMBUSH ? "beingattacked" : "bountyhunted";
            // A bounty hunter opens with words chosen by the context, so only the pirates need a
            // text here.
            negotiation->defaultText =
                kind == AMBUSH ? definitions::Quotes::getSingleton()->get("beingattacked", "pirates") : "";
            // A fight started from here leaves the docked scene on the stack beneath the battle.
            negotiation->popPreviousScene = false;
            return negotiation;
        }
        case ILLEGAL_GOODS: {
            // A draw of 7 with room for 3 gives a lot of 3, and a full hold ends the offer.
            const int n = std::min(qor::tools::Random::randInt(5, 9), p->getFreeCargoSpace());
            if (n <= 0) return nullptr;
            std::vector<std::shared_ptr<definitions::commodity::CommodityDefinition>> illegal;
            for (const auto& c : definitions::commodity::CommodityDefinition::allCommodities())
                if (c && c->isIllegal()) illegal.push_back(c);
            if (illegal.empty()) return nullptr;
            // A lot of its own: the table's templates keep their amount.
            auto lot = qor::tools::Reflection::copyAs(
                illegal[static_cast<std::size_t>(qor::tools::Random::randInt(0, static_cast<int>(illegal.size()) - 1))]);
            // Set before the price check, so that the total is for this lot's size.
            lot->amount = n;
            if (p->money < lot->getTotalPrice()) return nullptr;
            return ChanceNotices::installed().illegalGoods(lot);
        }
        case CLEAR_WANTED: {
            // Only the last three digits of the wanted level count: 2050 at a rate of 200 costs 50
            // times 200, or 10000.
            const int price = (p->getWantedLevel() % 1000) * qor::tools::Random::randInt(100, 349);
            if (p->money < price) return nullptr;
            return DialogPromptClearWantedLevel::create(price);
        }
        default:
            return nullptr;
    }
}

CORE_FIELDS(DialogClassHidingOut, hidingOutProgress, startingWantedLevel, currentWantedLevel, worldData,
            hideoutEventTimer, eventsRaised, subPrompt, def)

}  // namespace dialog
