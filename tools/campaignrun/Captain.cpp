/*
 * Each tick the captain notes the tick on the shared deck, lets the hands play what is queued and,
 * once they are free, lets one pilot choose the next action. The pilots and the outfitter are
 * built on that deck, which carries the options, the journal and the dice. The tick of the last
 * action is kept, so that a run can tell when nothing more is happening. The two text methods
 * describe the situation for the trace and for a stuck run's ending.
 */
#include "Captain.h"

#include <cmath>

#include "Goal.h"
#include "Hud.h"
#include "Navigator.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "definitions/character/CharacterDefinition.h"
#include "dialog/DialogContainer.h"
#include "dialog/DialogStage.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlanetIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "scenes/GalaxyScene.h"

namespace campaign {

Captain::Captain(Journal& journal, const CampaignRun::Options& options) {
    deck_.atlas = options.atlas;
    deck_.journal = &journal;
    deck_.sideQuests = options.sideQuests;
    deck_.trace = options.trace;
    deck_.novice = options.novice;
    deck_.loseFirst = options.loseFirst;
    // Seeded from the run's seed, so the newcomer's reaction times are drawn from the same
    // sequence whenever the seed is the same.
    deck_.dice.seed(options.seed);
}

void Captain::beforeTick(int tick) {
    deck_.tick = tick;
    deck_.hands.beforeTick(tick);
    if (deck_.journal) deck_.journal->watch(tick, Deck::player());
    // A look at where things stand now and then, for runs that go quiet.
    if (deck_.trace && tick % STATUS_TICKS == 0) deck_.log("status: " + status());
    // Queued input counts as action, so a long pause asked for by a pilot doesn't add to the idle
    // ticks.
    if (deck_.hands.busy(tick)) {
        lastAction_ = tick;
        return;
    }
    decide();
}

void Captain::decide() {
    const std::string scene = Screen::sceneName();
    if (scene != lastScene_) {
        deck_.log("screen " + scene);
        lastScene_ = scene;
    }
    bool acted = false;

    // The order matters: a prompt or dialog can lie over any scene, so both are tried before the
    // scene's own pilot.
    if (PromptPilot::front()) {
        // A battle leaves the button held on its target between looks; it is let go before the
        // prompt is answered.
        if (deck_.hands.holding()) deck_.hands.release(deck_.tick, 0, 0);
        acted = prompts_.act();
    } else if (!Screen::all<dialog::DialogContainer>().empty() || !Screen::all<dialog::DialogStage>().empty()) {
        acted = dialog_.act();
    } else if (scene == "scenes.BattleScene") acted = battle_.act();
    else if (scene == "menu.MainMenu") acted = menu_.act();
    else if (scene == "scenes.GalaxyScene") acted = map_.act();
    else if (scene == "scenes.DockedScene") acted = port_.act();
    // A scene without a pilot, or a pilot that finds nothing, leaves the old tick standing, and
    // idleTicks() grows.
    if (acted) lastAction_ = deck_.tick;
}

std::string Captain::status() const {
    std::string text = Screen::sceneName();
    if (const auto* player = Deck::player()) {
        text += "; errand " + Goal::current(*player).describe() + "; level " + std::to_string(player->level) + ", skills";
        for (const int skill : player->skills) text += " " + std::to_string(skill);
        text += ", $" + std::to_string(player->money);
        if (!player->ships.empty() && player->ships.front())
            text += "; hull " + player->ships.front()->name + " " + std::to_string(static_cast<int>(player->ships.front()->health)) +
                    "/" + std::to_string(static_cast<int>(player->ships.front()->totalHealth));
    }
    if (const auto map = Navigator::systemMap(); map && map->playerIcon) {
        const auto& ship = *map->playerIcon;
        // -1 stands for no planet, either under the ship or as its target.
        text += "; at " + std::to_string(ship.onPlanet ? ship.onPlanet->number : -1) + " bound for " +
                std::to_string(ship.target ? ship.target->number : -1);
        for (const auto& e : *map->entities->every<galaxy::NpcShipIcon>()) {
            auto& npc = static_cast<galaxy::NpcShipIcon&>(*e);
            const double d = std::hypot(npc.position->x - ship.position->x, npc.position->y - ship.position->y);
            // A ship exactly at the limit is still described: offsets of 36 and 48 give a distance
            // of 60, which is not above NEAR.
            if (e->_removed || d > NEAR) continue;
            text += "; near: " + npc.getClass().name() + " at " + std::to_string(static_cast<int>(d)) +
                    (npc.in_battle ? " in battle" : "") + (npc.hostileToPlayer() ? " hostile" : "") +
                    (npc.ambushMode ? " in ambush" : "") + " cooldown " + std::to_string(npc.battle_cooldown) +
                    " no-contact " + std::to_string(npc.noCollideTicks) + " pacified " +
                    std::to_string(npc.character ? npc.character->pacifiedTicks : 0) +
                    (npc.character && npc.character->pacified ? " (for good)" : "");
        }
    }
    if (Hud::openPanel()) text += "; a panel is open";
    text += "; shipyards seen:" + outfitter_.describeOffers();
    return text + "; shown: " + Screen::shownTexts().substr(0, 160);
}

std::string Captain::stuckReason() const {
    std::string clickable;
    for (const auto& t : Screen::targets())
        clickable += " [" + t.entity->getClass().name() + " \"" + Screen::labelOf(*t.entity) + "\"]";
    return "nothing to do on " + lastScene_ + " (" + Screen::shownTexts().substr(0, 300) + "); clickable:" + clickable;
}

}  // namespace campaign
