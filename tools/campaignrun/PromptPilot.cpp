#include "PromptPilot.h"

#include <algorithm>
#include <cctype>

#include "core/Object.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "Goal.h"
#include "Outfitter.h"
#include "dialog/DialogClassAsteroidLand.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogPrompt.h"
#include "dialog/DialogPromptStageDisplayChance.h"
#include "dialog/DialogPromptStageDisplayOption.h"

namespace campaign {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::shared_ptr<dialog::DialogPrompt> PromptPilot::front() {
    std::shared_ptr<dialog::DialogPrompt> last;
    for (const auto& p : Screen::all<dialog::DialogPrompt>())
        if (!p->removing) last = p;
    return last;
}

bool PromptPilot::canWin(const dialog::DialogClassBattle& prompt) {
    if (!Outfitter::armed()) return false;
    const auto* player = Deck::player();
    if (!player || player->ships.empty() || !player->ships.front() || !prompt.character) return true;
    const double mine = player->ships.front()->health;
    return Deck::fleetHealth(*prompt.character) <= mine * 1.5;
}

bool PromptPilot::battered() { return Deck::hullShare() < BATTERED; }

bool PromptPilot::act() {
    if (!Screen::settled()) return false;
    const auto prompt = front();
    if (!prompt) return false;
    if (deck_.tick < 0) return false;
    return answer(*prompt);
}

bool PromptPilot::answer(const dialog::DialogPrompt& prompt) {
    if (deck_.trace) {
        std::string options;
        for (const auto& o : Screen::all<dialog::DialogPromptStageDisplayOption>())
            options += " [" + o->optionName() + ": " + Screen::labelOf(*o) + "]";
        deck_.log("prompt " + core::classNameOf(prompt) + " \"" + prompt.title + "\":" + options +
                  (Outfitter::armed() ? "" : " (unarmed)"));
    }
    // A roll on screen is clicked through: any click after its first ticks ends it.
    if (!Screen::all<dialog::DialogPromptStageDisplayChance>().empty()) {
        deck_.hands.click(deck_.tick, Screen::pixelsX(480), Screen::pixelsY(300));
        deck_.hands.pause(deck_.tick, 30);
        deck_.log("click through the roll");
        return true;
    }
    if (const auto* battle = dynamic_cast<const dialog::DialogClassBattle*>(&prompt)) {
        if (deck_.journal && battle->context != "attacking")
            deck_.journal->hostileContact(deck_.tick, battle->context);
        // A newcomer takes his first fight whatever its odds, and a fight to be sat out is
        // taken too. So is the story's own fight with a ship that hunts the captain: begged
        // off, it only comes back when its captain's patience ends, and the story waits on it.
        const bool taken = deck_.sitsOutNext() || (deck_.novice && deck_.battlesBegun == 0) ||
                           (battle->questBattle && Outfitter::armed());
        if ((taken || canWin(*battle)) && pick({"fight"})) return true;
        // A fight it cannot win is begged off; with the hull already low it is bought off
        // first while the purse allows.
        if (battered() && pick({"bribe", "bribe1", "bribe2"})) return true;
        // A ship without weapons enough has no fight in it: the pirate is paid off while the
        // purse allows the small bribe, else begged off (the pleas of the second stage too).
        if (!Outfitter::armed()) {
            const auto* player = Deck::player();
            const int smallBribe = battle->character ? battle->character->targetShipLevel * BRIBE_A_LEVEL / 2 : 0;
            if (player && player->money >= smallBribe && pick({"bribe", "bribe1", "bribe2"})) return true;
            if (pick({"beg", "beg1", "beg2"})) return true;
        }
        if (pick({"mistake", "beg", "bribe", "bribe1", "bribe2", "ok", "end", "fight"})) return true;
    }
    // In orbit of a rock: the pods scan or mine where the errand says, else the ship leaves.
    if (dynamic_cast<const dialog::DialogClassAsteroidLand*>(&prompt)) {
        const auto* player = Deck::player();
        const Errand e = player ? Goal::current(*player) : Errand{};
        if (e.kind == Errand::Kind::Search && pick({"scan"})) return true;
        if (e.kind == Errand::Kind::Mine && pick({"mine"})) return true;
        if (pick({"leave"})) return true;
    }
    // A port's fee or tax is paid when it can be: leaving instead loses the port.
    for (const auto& o : Screen::all<dialog::DialogPromptStageDisplayOption>())
        if (o->enabled() && Screen::labelOf(*o).rfind("Pay ", 0) == 0)
            if (const auto t = Screen::aim(o)) {
                deck_.click(*t, 30);
                return true;
            }
    if (pick({"ok", "end", "continue", "leave", "fight"})) return true;
    // Anything else: the first answer that can be taken.
    for (const auto& o : Screen::all<dialog::DialogPromptStageDisplayOption>())
        if (o->enabled())
            if (const auto t = Screen::aim(o)) {
                deck_.click(*t, 30);
                return true;
            }
    return false;
}

bool PromptPilot::pick(const std::vector<std::string>& names) {
    const auto options = Screen::all<dialog::DialogPromptStageDisplayOption>();
    for (const auto& name : names)
        for (const auto& o : options)
            if (o->enabled() && lower(o->optionName()) == name)
                if (const auto t = Screen::aim(o)) {
                    deck_.click(*t, 30);
                    return true;
                }
    return false;
}

}  // namespace campaign
