/*
 * Checks the player's cargo when the panel is built, and turns the result into the wording and the
 * buttons. construct runs search, which fills the list of lots to confiscate, the refusal flag and
 * the map scene; text, okName and otherName read that state, and the two hit handlers act on it.
 * Accepting removes the listed lots. Fighting raises the wanted level and pushes a battle, against
 * a ship taken from the map if there is one and otherwise against a character from the galaxy's
 * list.
 */
#include "chance/ChancePanelSearched.h"

#include "base/GalaxyCharacters.h"
#include "base/WorldData.h"
#include "core/Text.h"
#include "definitions/PlayerBattleData.h"
#include "definitions/Quotes.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "dialog/PromptBattleView.h"
#include "dialog/PromptMapView.h"
#include "dialog/PortView.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "qor/Machine.h"
#include "qor/flash/display/Image.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Point.h"

namespace chance {

namespace {

const char* const PORT_NOTICE =
    "Notice from Port Authorities: Records indicate you have previously violated the contraband regulations of this "
    "harbour. Your vessel is not welcome in our airspace, please depart at once.";

// Only the first ship of the fleet is looked at. The empty test must come before ships[0]; no
// player or no ships counts as not being in a pod.
bool searchedInEscapePod() {
    const auto p = base::WorldData::runningPlayer();
    return p && !p->ships.empty() &&
           std::dynamic_pointer_cast<definitions::ship::ShipDefinitionEscape>(p->ships[0]) != nullptr;
}

}  // namespace

std::shared_ptr<ChancePanelSearched> ChancePanelSearched::create(const Captain& searcher) {
    auto panel = std::make_shared<ChancePanelSearched>();
    panel->construct(searcher);
    return panel;
}

void ChancePanelSearched::construct(const Captain& searcher) {
    character = searcher;
    ChancePanelBase::construct();
    search();
    // Taken after search, because getTitle gives an empty title once alreadyCaught is set.
    title = getTitle();
}

void ChancePanelSearched::search() {
    solarSystemScene = solarSystemMap();
    promptTxt.clear();
    confs.clear();
    std::vector<std::string> names;
    const auto& port = dialog::PortView::installed();
    const auto dock = port.dock(getScene());
    const auto panic = port.panicEvent(getScene());
    const auto p = base::WorldData::runningPlayer();
    if (p)
        for (const auto& lot : p->commodities) {
            if (!lot) continue;
            // A lot counts when it is illegal in itself, or when the port's current event bans it
            // or finds it infected, so otherwise legal goods can be listed during such an event.
            const bool contraband = lot->isIllegal() || (panic && (panic->isIllegal(*lot) || panic->isInfected(*lot)));
            if (!contraband) continue;
            names.push_back(std::to_string(lot->amount) + " " + lot->getName());
            confs.push_back(lot);
            anyConfs = true;
        }
    if (dock && p) alreadyCaught = p->isPlanetAggressive(dock);
    // The refusal outranks any contraband found: confs may be filled by now, but the notice
    // replaces the list of goods.
    if (alreadyCaught) {
        promptTxt = PORT_NOTICE;
    } else if (!names.empty()) {
        promptTxt = "If you allow them to board, " + qor::tools::HumanReadable::combineSentences(names, false) +
                    " will be confiscated.";
    } else {
        promptTxt = "Nothing illegal has been found.";
    }
    // The argument is true only when the player is neither refused by the port nor carrying
    // contraband.
    sting(!alreadyCaught && names.empty());
}

std::string ChancePanelSearched::text() {
    std::string key;
    if (dialog::PromptMapView::installed().isMap(getScene()))
        key = "galaxy";
    else if (!alreadyCaught)
        key = "docked";
    std::string t = definitions::Quotes::getSingleton()->get("searched", key);
    if (character && character->faction) t = core::replaceAll(t, "<FACTION>", character->faction->name);
    return t + " " + promptTxt;
}

std::string ChancePanelSearched::okName() {
    // Caught before in an escape pod, the player could neither accept nor fight: the notice
    // must still close, so it takes the plain answer.
    if (alreadyCaught) return searchedInEscapePod() ? "OK" : "";
    return "Accept";
}

// A fight is offered after a refusal or when contraband was found, but never to a player in an
// escape pod, so that test comes first.
std::string ChancePanelSearched::otherName() {
    if (searchedInEscapePod()) return "";
    if (alreadyCaught) return "Fight!";
    return anyConfs ? "Fight!" : "";
}

void ChancePanelSearched::_okHit() {
    // A refused ship keeps its cargo, even if search has listed lots in confs.
    if (alreadyCaught) return;
    const auto p = base::WorldData::runningPlayer();
    if (!p) return;
    // Walks the panel's own list and not the player's commodities, so removing lots from the hold
    // cannot disturb the loop.
    for (const auto& lot : confs) p->removeCommodity(lot, 9999999);
}

// Turns the first usable ship on the map into the authorities' vessel: it is moved onto the
// player's icon, loses its route and becomes a hunter. Removed entries and icons that are not
// ships are passed over. The result is null without a map or a usable ship, and _otherHit then
// chooses another enemy.
ChancePanelSearched::Npc ChancePanelSearched::getFactionIcon(int faction) {
    if (!solarSystemScene) return nullptr;
    for (const auto& e : *solarSystemScene->entities->every<galaxy::NpcShipIcon>()) {
        const auto ship = std::static_pointer_cast<galaxy::NpcShipIcon>(e);
        if (ship->_removed || !ship->isAShip) continue;
        ship->setFaction(faction, 1, SEARCH_VESSEL_LEVEL);
        if (const auto icon = dialog::PromptMapView::installed().playerIcon(solarSystemScene)) {
            ship->position->x = icon->position->x;
            ship->position->y = icon->position->y;
            ship->onPlanet = icon->onPlanet;
        }
        // It turns on the player: whatever route it flew is dropped, and it hunts smugglers now.
        ship->target = nullptr;
        ship->flyQueue = nullptr;
        ship->wantedLevelHunter = true;
        ship->wantedLevelSmugglerHunter = true;
        // The captain who made the search also flies the ship; with none given, the ship keeps the
        // character it has.
        if (character) ship->character = character;
        if (ship->character) {
            // The character's own faction replaces the one set above, so the faction argument
            // settles this field only for a ship without a character.
            ship->faction = ship->character->faction;
            ship->character->redoShip();
        }
        return ship;
    }
    return nullptr;
}

void ChancePanelSearched::_otherHit() {
    const auto scene = getScene();
    // The machine is fetched before the port scene is popped, since it is still needed to push the
    // battle at the end.
    const auto machine = scene ? scene->machine.lock() : nullptr;
    const auto p = base::WorldData::runningPlayer();
    if (const auto& port = dialog::PortView::installed(); port.isPort(scene)) {
        // The dock is noted while its scene is still on the stack; the scene is then popped so
        // that the battle does not lie on top of the port.
        if (const auto dock = port.dock(scene); p && dock) p->addAggressivePlanet(dock);
        scene->popScene();
    }
    if (p) p->modifyWantedLevel(WANTED_RISE);
    using definitions::factions::FactionDefinition;
    const auto& battles = dialog::PromptBattleView::installed();
    const auto battle = battles.makeBattle();
    if (const auto ship = getFactionIcon(FactionDefinition::FACTION_TRADERS)) {
        // Booked as every battle met on the map, so that its outcome comes back to this ship.
        bookBattle(ship, dialog::PromptMapView::installed().playerIcon(solarSystemScene), solarSystemScene);
        battles.setEnemy(battle, ship->character);
    } else {
        // This battle is not booked, as no map ship waits for its outcome; the enemy is a
        // character asked for at level 25.
        battles.setEnemy(battle, base::GalaxyCharacters::getSingleton()->getCharacter(FactionDefinition::FACTION_TRICORP,
                                                                                      SEARCH_VESSEL_LEVEL));
    }
    if (machine) machine->pushScene(battle);
}

CORE_FIELDS(ChancePanelSearched, promptTxt, confs, anyConfs, solarSystemScene, alreadyCaught)

}  // namespace chance
