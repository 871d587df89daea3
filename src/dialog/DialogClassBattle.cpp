/*
 * Plays out the talk before a battle as a small menu tree driven by the context string. The first
 * menu comes from openingOptions; bribe, beg and threaten each open a second menu, whose numbered
 * answers succeed or fail by lastHitSuccessful. A success leads to a closing option that pacifies
 * the captain, a failure to a menu holding just Fight. Prices derive from the captain's ship
 * level, except the compensation, which is drawn once and stored so that the label, the
 * affordability check and the charge agree. The context must be set before _init runs.
 */
#include "dialog/DialogClassBattle.h"

#include "base/WorldData.h"
#include "core/PlainRandom.h"
#include "core/Text.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "dialog/PromptBattleView.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/PortView.h"
#include "qor/Machine.h"
#include "qor/game/Scene.h"
#include "qor/tools/Point.h"

namespace dialog {

namespace {

const std::string FOUND_YOU = "Ah ha! Found you!";
const std::string NOT_WANTED = "Your kind isnt wanted around here";
const std::string THREATEN2 = "Give me what I want and nobody gets hurt./threaten2/+$1000";

// Null while no world is loaded, so callers check before reporting an outcome.
std::shared_ptr<definitions::PlayerBattleData> battleData() {
    const auto world = base::WorldData::getSingleton();
    return world ? world->player_battle_data : nullptr;
}

}  // namespace

std::shared_ptr<DialogClassBattle> DialogClassBattle::create() {
    auto prompt = std::make_shared<DialogClassBattle>();
    prompt->construct();
    return prompt;
}

// Nothing here may depend on character or context, because the opener sets them only after create
// returns.
void DialogClassBattle::construct() { DialogPrompt::construct(); }

std::shared_ptr<definitions::character::PlayerDefinition> DialogClassBattle::player() const {
    return base::WorldData::runningPlayer();
}

// Without a captain the level is 0, which also makes the bribes 0.
int DialogClassBattle::level() const { return character ? character->targetShipLevel : 0; }

// A level 3 captain asks 375 in full, and the half bribe is 187 because the integer division drops
// the rest.
int DialogClassBattle::fullBribeAmount() const { return level() * BRIBE_PER_LEVEL; }

int DialogClassBattle::beg1Respect() const {
    const auto p = player();
    return p ? 2 * p->honorForShipLevel(level()) : 0;
}

int DialogClassBattle::beg2Respect() const {
    const auto p = player();
    return p ? 4 * p->honorForShipLevel(level()) : 0;
}

// Quotes are looked up by the lower-case faction name, so the opener may write it in any case.
std::string DialogClassBattle::getText(const std::string& key) const {
    return definitions::Quotes::getSingleton()->get(key, core::lowerCase(faction));
}

// Draws a new price on every call and stores it in compensation, so call it once per menu. Without
// a captain it offers nothing and leaves the stored price alone.
std::string DialogClassBattle::buildCompensationString() {
    if (!character) return "";
    const double m = 10 + 10 * core::PlainRandom::next();
    const auto p = player();
    const int wanted = p ? p->getWantedLevel() : 0;
    // The factor m enters twice, so the price is the wanted level times m squared over 1000, from
    // a tenth to just under four tenths of it. A wanted level of 1000 with m at 15 costs 225.
    compensation = static_cast<int>(wanted * m / 1000 * m);
    return "Pay off Traders for $" + std::to_string(compensation) + "/Pay Compensation";
}

// An empty string means no such option, and openingOptions leaves it out.
std::string DialogClassBattle::buildFreePassString() const {
    const auto p = player();
    return p && p->bountyHunterFreePasses != 0 ? "Use Bounty Hunter Free Pass/Free Pass" : "";
}

std::string DialogClassBattle::openingText() const {
    if (context == "caughtdocking" || context == "bountyhunted") return FOUND_YOU;
    if (context == "smugglerhunted") return NOT_WANTED;
    // A failed extortion turns into an attack, told in its own words.
    if (context == "extortfailed") return getText("extortfailed");
    return defaultText;
}

// Picks the answers for the context. It is not const because building the compensation option
// stores a new price. An unknown context gives an empty list.
std::vector<std::string> DialogClassBattle::openingOptions() {
    std::vector<std::string> options;
    const auto offer = [&options](const std::string& s) {
        if (!s.empty()) options.push_back(s);
    };
    if (context == "caughtdocking") {
        offer(buildCompensationString());
        options.insert(options.end(), {"Fight", "Bribe", "Threaten"});
    } else if (context == "bountyhunted") {
        offer(buildFreePassString());
        offer(buildCompensationString());
        options.insert(options.end(), {"Fight", "Bribe Bounty Hunter/bribe", "Threaten"});
    } else if (context == "smugglerhunted") {
        options = {"Fight", "Bribe", "Threaten"};
    } else if (context == "attacking") {
        // A missing captain or faction counts as not Confederate, so the apology stays on offer.
        const bool confederate = character && character->faction &&
                                 character->faction->number == definitions::factions::FactionDefinition::FACTION_CONFEDERACY;
        if (confederate)
            options = {"Fight"};
        else
            options = {"Oops, my bad/mistake", "Fight", "Threaten"};
    } else if (context == "beingattacked" || context == "extortfailed") {
        options = {"Fight", "Beg For Mercy/beg", "Bribe", "Threaten"};
    } else if (context == "occupation" || context == "blockade") {
        options = {"Fight", "Beg For Mercy/beg", "Bribe"};
    }
    return options;
}

void DialogClassBattle::_init() {
    auto options = openingOptions();
    // With no answers for the context, no menu is set up at all.
    if (options.empty()) return;
    setup(openingText(), options);
    // These are the two contexts that can offer compensation. The price was stored while the
    // options were built above, so this check has to come after that.
    if (context == "caughtdocking" || context == "bountyhunted") {
        const auto p = player();
        disableWhen("Pay Compensation", p && p->money < compensation);
    }
}

// Does nothing when the option is not on the menu, so callers need not know which options were
// offered.
void DialogClassBattle::disableWhen(const std::string& name, bool cannot) {
    if (!cannot) return;
    if (auto shown = findOptionDisplay(name)) shown->disableOption();
}

// The peaceful way out: marks the captain, reports the battle as averted and closes the prompt.
void DialogClassBattle::pacify() {
    if (character) character->pacified = true;
    if (const auto data = battleData()) data->battleAverted();
    remove();
}

// Replaces the talk with a battle against this captain. The machine is fetched before the port
// scene is popped, since it is reached through that scene.
void DialogClassBattle::fight() {
    const auto scene = getScene();
    const auto machine = scene ? scene->machine.lock() : qor::Machine::singleton;
    // Popping first puts the battle in the port's place on the stack. An opener that wants to
    // return to the port clears popPreviousScene.
    if (popPreviousScene && PortView::installed().isPort(scene)) scene->popScene();
    const auto& battles = PromptBattleView::installed();
    const auto battle = battles.makeBattle();
    battles.setEnemy(battle, character);
    if (machine) machine->pushScene(battle);
    // Its conditions are set once it is on the stack.
    battles.setQuestBattle(battle, questBattle);
    battles.setContext(battle, context);
    remove();
}

void DialogClassBattle::showBribing() {
    std::string text = getText("bribing");
    std::string amount = "$";
    amount += std::to_string(bribeContractAmount());
    // The quotes write the placeholder in either case, so both forms are replaced.
    text = core::replaceAll(core::replaceAll(text, "$X", amount), "$x", amount);
    // Each option string holds the label, the name that hit asks for and the price shown. For a
    // level 4 captain these are 500 and 250, so a player with 300 can choose only the small bribe.
    setup(text, {"Offer Large Bribe/bribe1/-$" + std::to_string(fullBribeAmount()),
                 "Offer Small Bribe/bribe2/-$" + std::to_string(halfBribeAmount()), "Fight"});
    const auto p = player();
    const int money = p ? p->money : 0;
    disableWhen("bribe1", money < fullBribeAmount());
    disableWhen("bribe2", money < halfBribeAmount());
}

// Begging is paid for in honor, twice the ship level's worth for the first plea and four times for
// the second. A plea costing exactly what the player has is still allowed.
void DialogClassBattle::showBegging() {
    setup("...", {"I'm no match for you, I admit it- have pity./beg1/-" + std::to_string(beg1Respect()) + " Notoriety",
                  "Please please pleasepleaseplease don't kill me!/beg2/-" + std::to_string(beg2Respect()) +
                      " Notoriety",
                  "Fight"});
    const auto p = player();
    const double honor = p ? p->honor : 0;
    disableWhen("beg1", beg1Respect() > honor);
    disableWhen("beg2", beg2Respect() > honor);
}

// Neither menu includes Fight, so opening it commits the player to a threat. An attacker cannot
// tell the other side to back off.
void DialogClassBattle::showThreatening() {
    if (context == "attacking")
        setup("...", {THREATEN2});
    else
        setup("...", {"Look at me. Look me up. Back off./threaten1", THREATEN2});
}

// Returns true once a threat was answered, which stops _update from trying the pleas and bribes.
bool DialogClassBattle::answerThreat() {
    for (int n = 1; n <= 3; ++n) {
        if (!hit("threaten" + std::to_string(n))) continue;
        const std::string key = n == 1 ? "demandmoney" : "demandleave";
        if (lastHitSuccessful)
            setup(getText(key + "successful"), {"OK"});
        else
            setup(getText(key + "unsuccessful"), {"Fight"});
        return true;
    }
    return false;
}

bool DialogClassBattle::answerPlea() {
    for (int n = 1; n <= 3; ++n) {
        if (!hit("beg" + std::to_string(n))) continue;
        // Copied before the calls below, so the reply follows the outcome of the plea itself.
        const bool won = lastHitSuccessful;
        const int price = n == 2 ? beg2Respect() : beg1Respect();
        // The price is passed as a negative amount, and the resulting text is added to the reply
        // whether the plea worked or not.
        const std::string honor = genericHonorText("beg", -price);
        if (won)
            setup(getText("begsuccessful") + honor, {"OK"});
        else
            setup(getText("begunsuccessful") + honor, {"Fight"});
        return true;
    }
    return false;
}

bool DialogClassBattle::answerBribe() {
    for (int n = 1; n <= 3; ++n) {
        if (!hit("bribe" + std::to_string(n))) continue;
        const bool won = lastHitSuccessful;
        const int paid = n == 1 ? fullBribeAmount() : n == 2 ? halfBribeAmount() : 0;
        // The bribe is paid even when it is refused. Widening before the minus sign keeps the
        // negation in 64 bits.
        if (const auto p = player()) p->changeMoney(-std::int64_t{paid});
        if (won)
            setup(getText("bribesuccessful"), {"End"});
        else
            setup(getText("bribeunsuccessful"), {"Fight"});
        return true;
    }
    return false;
}

// Handles one answer per update. The bare names bribe, beg and threaten open the second menus,
// while the numbered names fall through to the answer functions.
void DialogClassBattle::_update() {
    DialogPrompt::_update();
    if (!lastHit || removing) return;
    if (hit("mistake")) {
        // The captain is left alone only for a limited number of ticks, unlike the lasting flag
        // set by pacify.
        if (character) character->pacifiedTicks = MISTAKE_PACIFIED_TICKS;
        // Backing off is no battle won or averted: the encounter is simply forgotten.
        if (const auto data = battleData()) data->battleResultHandled();
        remove();
    } else if (hit("Pay Compensation")) {
        const auto p = player();
        // Charges the stored price, the same one the label showed.
        if (p) p->changeMoney(-std::int64_t{compensation});
        pacify();
        if (p) p->clearWantedLevel();
    } else if (hit("Free Pass")) {
        // The option appears only while the count is not 0, so a pass is there to be used up.
        if (const auto p = player()) p->bountyHunterFreePasses -= 1;
        pacify();
    } else if (hit("fight")) {
        fight();
    } else if (hit("bribe")) {
        showBribing();
    } else if (hit("beg")) {
        showBegging();
    } else if (hit("threaten")) {
        showThreatening();
    } else if (answerThreat() || answerPlea() || answerBribe()) {
        return;
    } else if (hit("End") || hit("OK")) {
        pacify();
    }
}

CORE_FIELDS(DialogClassBattle, player_overlay, player_position, enemy_overlay, enemy_position, popPreviousScene,
            compensation, questBattle, faction, context)

}  // namespace dialog
