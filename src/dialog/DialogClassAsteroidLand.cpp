/*
 * Runs the stop at a rock without a port, from the opening choice to take-off, hiding, scanning or
 * mining. The system and planet numbers fixed in construct are the key to the player's mining
 * record, so a run started in one visit is found again in a later one. Each update handles the
 * plain answers first and the mining button after them. Scanning and mining both send out the same
 * pods, and a finished run is collected through the installed ChanceNotices.
 */
#include "dialog/DialogClassAsteroidLand.h"

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/quest/QuestDefinition.h"
#include "definitions/world/DockLocationDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "dialog/ChanceNotices.h"
#include "dialog/DialogClassHidingOut.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/Notify.h"
#include "dialog/PortView.h"
#include "objects/PlanetPod.h"
#include "qor/Config.h"
#include "qor/game/EntityHelper.h"
#include "qor/game/Scene.h"
#include "qor/tools/Point.h"
#include "qor/tools/Random.h"

namespace dialog {

namespace {

constexpr int TICKS_PER_SECOND = 100;

std::string twoDigits(int n) {
    std::string out = n < 10 ? "0" : "";
    out += std::to_string(n);
    return out;
}

}  // namespace

std::shared_ptr<DialogClassAsteroidLand> DialogClassAsteroidLand::create(const Dock& location) {
    auto prompt = std::make_shared<DialogClassAsteroidLand>();
    prompt->construct(location);
    return prompt;
}

// The system number comes from the dock but the planet number from the player. Either is 0 when
// its source is missing.
void DialogClassAsteroidLand::construct(const Dock& location) {
    definition = location;
    const auto world = base::WorldData::getSingleton();
    player = world ? world->player : nullptr;
    solarSystem = definition && definition->solarSystem ? definition->solarSystem->number : 0;
    planet = player ? player->currentPlanet : 0;
    DialogPrompt::construct();
    title = "Docked";
}

// The last pair is hundredths of a second, not hours. For 750 ticks the minutes are 0.125, so mm
// is 0, the seconds are 7.5, and the text ends in 00:07:50.
std::string DialogClassAsteroidLand::etaText(int remaining) {
    const double minutes = remaining / static_cast<double>(TICKS_PER_SECOND) / 60;
    const int mm = static_cast<int>(minutes);
    const double seconds = (minutes - mm) * 60;
    const int ss = static_cast<int>(seconds);
    const int hh = static_cast<int>((seconds - ss) * 100);
    return "Mining ETA " + twoDigits(mm) + ":" + twoDigits(ss) + ":" + twoDigits(hh);
}

void DialogClassAsteroidLand::_init() {
    if (player && player->getWantedLevel() > 0)
        setup("Approaching stable orbit.", {"Scan", "Mine/Mine", "Hide", "Leave"});
    else
        setup("Approaching stable orbit.", {"Scan", "Mine/Mine", "Leave"});
    initMiningState();
}

// Must follow setup, which creates the option looked up here. A run still in progress gets its
// label from the first updateMineState instead.
void DialogClassAsteroidLand::initMiningState() {
    miningButton = findOptionDisplay("Mine");
    miningState = player ? player->getMiningState(solarSystem, planet) : 0;
    if (miningState == definitions::character::PlayerDefinition::MINING_STATE_RESULT_PENDING && miningButton)
        relabel("View Mining Results");
}

// Changes only the shown text. The option still answers to its name, so a press on the results
// label arrives as "mine".
void DialogClassAsteroidLand::relabel(const std::string& label, int colour) {
    if (miningButton && miningButton->text)
        miningButton->text->getHelper()->setText(label, qor::Config::buttonFontSize, colour);
}

void DialogClassAsteroidLand::_update() {
    DialogPrompt::_update();
    if (removing) return;
    if (hit("leave")) {
        remove();
        dialog::PortView::installed().startTakeOff(getScene());
    } else if (hit("scan")) {
        doScan();
        remove();
    } else if (hit("Hide")) {
        remove();
        DialogClassHidingOut::create();
    }
    // Reached even after an answer above has closed the prompt, which is why updateMineState
    // checks removing again.
    updateMineState();
}

// Moves the button through its states: idle starts a run, in progress shows a countdown, and
// pending collects. Without a player there is no record to read, so nothing happens.
void DialogClassAsteroidLand::updateMineState() {
    using definitions::character::PlayerDefinition;
    if (removing || !player) return;
    // Read once, before the button is disabled or enabled further down.
    const bool mine = hit("mine");
    if (mine && miningState == PlayerDefinition::MINING_STATE_NO_ACTIVITY) {
        doMine();
        remove();
        return;
    }
    if (miningState == PlayerDefinition::MINING_STATE_IN_PROGRESS && miningButton) {
        // A full run is 3000 ticks, 30 seconds at 100 ticks a second. The remainder passed to
        // etaText is above 0, since a finished run takes the other branch.
        const int progress = player->getMiningProgress(solarSystem, planet);
        // Enabling and disabling redraw the option's own label: the new label comes after.
        if (progress >= MINING_TICKS) {
            miningState = PlayerDefinition::MINING_STATE_RESULT_PENDING;
            miningButton->enableOption();
            relabel("View Mining Results");
        } else {
            miningButton->disableOption();
            relabel(etaText(MINING_TICKS - progress), DISABLED_GREY);
        }
    }
    if (mine && miningState == PlayerDefinition::MINING_STATE_RESULT_PENDING) collect();
}

// Ends a finished run with a find or an empty-handed notice. A full hold rules out the find
// whatever the draw says.
void DialogClassAsteroidLand::collect() {
    // Cleared before the outcome is drawn, so one run pays out at most once and the rock is free
    // for another.
    player->clearMiningState(solarSystem, planet);
    remove();
    const auto& notices = ChanceNotices::installed();
    std::shared_ptr<Notify> result;
    if (core::PlainRandom::next() < 0.5 && player->getFreeCargoSpace() > 0)
        result = notices.miningFind();
    else
        result = notices.nothingFound();
    // The default notices return null, and then the run simply ends without a message.
    if (result) result->shipFlyOff = true;
}

// Sends PODS pods from the ship towards the landing spot, for a search or for mining. Without a
// port scene or a ship in it they start near 0, 0.
void DialogClassAsteroidLand::launchPods(bool mining) {
    const auto scene = getScene();
    const auto& port = PortView::installed();
    // The pods leave from the player's ship on the planet, by the name the docked scene keeps it under.
    const auto ship = port.isPort(scene) ? core::getField(*scene, "playerShip").as<qor::game::Entity>() : nullptr;
    const double x = ship ? ship->position->x : 0;
    const double y = ship ? ship->position->y : 0;
    const auto dock = port.dock(scene);
    // The dock the scene reports takes precedence over the one this prompt was created with.
    const auto& location = dock ? dock : definition;
    const double podX = location ? location->podX : 0;
    const double podY = location ? location->podY : 0;
    for (int i = 0; i < PODS; ++i) {
        auto pod = objects::PlanetPod::create();
        // The delays are 0, 50 and 100, so the pods leave one after another, and just the first
        // carries the first flag.
        pod->delay = POD_DELAY * i;
        pod->first = i == 0;
        pod->mining = mining;
        pod->position->x = x;
        pod->position->y = y;
        pod->startX = x + qor::tools::Random::randInt(0, 100);
        pod->startY = y + qor::tools::Random::randInt(0, 10);
        // Each pod gets its own target, up to 200 to either side of the pod spot on both axes.
        pod->destX = podX + qor::tools::Random::randInt(-POD_SPREAD, POD_SPREAD);
        pod->destY = podY + qor::tools::Random::randInt(-POD_SPREAD, POD_SPREAD);
    }
}

// Launches the pods in either case; the quest check decides only whether a mining run is recorded
// as well. An unknown dock number is passed to the quests as -1.
void DialogClassAsteroidLand::doMine() {
    // Where a quest sends the mining pods, they serve the quest and no run of the player's starts.
    const int here = PortView::installed().dockNumber(getScene()).value_or(-1);
    bool forQuest = false;
    if (player)
        for (const auto& quest : player->quests) forQuest = forQuest || (quest && quest->usesPlanetPod(true, here));
    if (player && !forQuest) player->startMining(solarSystem, planet);
    launchPods(true);
}

void DialogClassAsteroidLand::doScan() { launchPods(false); }

CORE_FIELDS(DialogClassAsteroidLand, definition, miningButton, miningState, player, solarSystem, planet)

}  // namespace dialog
