/*
 * Chooses which chance encounter the player meets and opens its panel or battle negotiation. There
 * are separate entry points for ships met in flight, for landing at a dock and for searching dead
 * or mining planets; each rules out what cannot apply and then draws at random. Landings also
 * depend on timed entries in the world data, keyed by dock number, which stop a dock from drawing
 * anew at each visit and bring back a fine or a port event. The remaining methods are helpers for
 * the panels: item lines, option prices, take-off, map lookup, enemy level and the battle record.
 */
#include "chance/ChancePanelBase.h"

#include "base/WorldData.h"
#include "chance/ChancePanelDestroyed.h"
#include "chance/ChancePanelExtort.h"
#include "chance/ChancePanelFind.h"
#include "chance/ChancePanelFine.h"
#include "chance/ChancePanelHelpBountyHunter.h"
#include "chance/ChancePanelMiningSuccess.h"
#include "chance/ChancePanelNothing.h"
#include "chance/ChancePanelPanicEvent.h"
#include "chance/ChancePanelPlanetAmbush.h"
#include "chance/ChancePanelSearched.h"
#include "chance/ChancePanelSpotted.h"
#include "chance/ChancePanelTrade.h"
#include "core/PlainRandom.h"
#include "definitions/Quotes.h"
#include "definitions/TradeableDefinition.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/character/CharacterDefinition.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/event/EventDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/world/GalaxyDefinition.h"
#include "definitions/world/SpaceMapDefinition.h"
#include "definitions/world/WorldDefinition.h"
#include "dialog/DialogClassBattle.h"
#include "dialog/DialogPromptStageDisplayOption.h"
#include "dialog/PromptMapView.h"
#include "dialog/PortView.h"
#include "galaxy/NpcShipBeacon.h"
#include "galaxy/NpcShipCrates.h"
#include "galaxy/NpcShipIcon.h"
#include "galaxy/NpcShipLoot.h"
#include "galaxy/NpcShipRuins.h"
#include "galaxy/PlayerShipIcon.h"
#include "galaxy/TradeLane.h"
#include "definitions/PlayerBattleData.h"
#include "qor/game/EntityManager.h"
#include "qor/game/Scene.h"
#include "qor/tools/Point.h"
#include "definitions/world/DockLocationDefinition.h"
#include "qor/Machine.h"
#include "qor/audio/GameSound.h"
#include "qor/game/EntityHelper.h"
#include "qor/tools/Interpolation.h"
#include "qor/flash/display/Image.h"
#include "qor/tools/Random.h"

namespace chance {

using qor::game::Entity;

namespace {

// The weight of the player's level in encounterLevel(); the rest comes from the faction's level on
// the map.
constexpr double LEVEL_TOWARDS_PLAYER = 0.35;
constexpr int ITEM_IMAGE_GAP = 28;
constexpr int ITEM_TEXT_SIZE = 12;
constexpr int HIGH_RARITY = 100;

std::shared_ptr<base::WorldData> world() { return base::WorldData::getSingleton(); }

std::shared_ptr<definitions::character::PlayerDefinition> player() {
    const auto w = world();
    return w ? w->player : nullptr;
}

std::shared_ptr<definitions::world::DockLocationDefinition> dockLocation(int number) {
    const auto w = world();
    // Only the first galaxy is searched, and the dock number is used as an index into its list. A
    // missing world, definition or galaxy and a number outside the list all give null, which
    // callers must check.
    if (!w || !w->definition || w->definition->galaxies.empty() || !w->definition->galaxies[0]) return nullptr;
    const auto& docks = w->definition->galaxies[0]->dockLocations;
    if (number < 0 || number >= static_cast<int>(docks.size())) return nullptr;
    return docks[static_cast<std::size_t>(number)];
}

std::vector<std::shared_ptr<qor::game::Scene>> sceneStack() {
    const auto& running = qor::Machine::currentlyUpdatingScene;
    // The machine of the scene being updated is preferred; the singleton serves only when no scene
    // is updating. The list is returned as a copy, so a caller's loop is not disturbed if scenes
    // are pushed or popped meanwhile.
    const auto machine = running ? running->machine.lock() : qor::Machine::singleton;
    return machine ? machine->scenes : std::vector<std::shared_ptr<qor::game::Scene>>{};
}

bool flyingEscapePod() {
    const auto p = player();
    // Only the first ship of the player's list counts; a pod further down does not make this true.
    return p && !p->ships.empty() &&
           std::dynamic_pointer_cast<definitions::ship::ShipDefinitionEscape>(p->ships[0]) != nullptr;
}

}  // namespace

std::shared_ptr<ChancePanelBase> ChancePanelBase::create() {
    auto panel = std::make_shared<ChancePanelBase>();
    panel->construct();
    return panel;
}

void ChancePanelBase::construct() { Notify::construct(); }

// --- helpers of the family ---------------------------------------------------------------

void ChancePanelBase::sting(bool positive) {
    qor::audio::GameSound::playSound(positive ? "sting-positive.mp3" : "sting-negative.mp3");
}

void ChancePanelBase::showItemLine(const std::shared_ptr<definitions::TradeableDefinition>& item, Entity& anchor,
                                   double y, bool onlyWithImage) {
    if (!item) return;
    std::string name = item->getName();
    if (const auto lot = std::dynamic_pointer_cast<definitions::commodity::CommodityDefinition>(item))
        name = std::to_string(lot->amount) + " " + name;
    auto label = Entity::create();
    label->setLayerByName("gui7");
    label->setIsScreenCoordinates(true);
    label->getHelper()->setText(name, ITEM_TEXT_SIZE);
    anchor.addChild(label, 0, y);
    const auto image = item->getImage();
    // The label is already in place here, so an item without an image still gets its text. Without
    // onlyWithImage the picture is added even when the image is null.
    if (onlyWithImage && !image) return;
    auto picture = Entity::create();
    picture->setLayerByName("gui7");
    picture->setIsScreenCoordinates(true);
    picture->setImage(image);
    double dx = 0, dy = 0;
    if (image) {
        const auto b = image->getPixelBoundaries();
        if (b.size() >= 4) {
            // Moves the picture by the distance between the middle of the image and the middle of
            // its pixel boundaries, so that uneven empty margins do not push it off its place. A
            // width of 40 with boundaries 0 and 20 gives 20 - 10, a shift of 10 to the right.
            dx = image->getWidth() / 2.0 - (b[0] + b[1]) / 2.0;
            dy = image->getHeight() / 2.0 - (b[2] + b[3]) / 2.0;
        }
    }
    // Needs the label's width, so the text must be set before this. A label 100 wide puts the
    // picture at -50 - 28 = -78, before the correction.
    anchor.addChild(picture, -label->getWidth() / 2 - ITEM_IMAGE_GAP + dx, y + dy);
}

void ChancePanelBase::disableUnaffordable(const OptionDisplay& option, int cost) {
    const auto p = player();
    // A player with exactly the cost can still choose the option; without a player it is left as
    // it is.
    if (option && p && p->money < cost) option->disableOption();
}

void ChancePanelBase::takeOff() {
    const auto& port = dialog::PortView::installed();
    const auto scene = getScene();
    // The second test keeps a take-off already under way from being started again.
    if (port.isPort(scene) && !port.takingOff(scene)) port.startTakeOff(scene);
}

ChancePanelBase::ScenePtr ChancePanelBase::solarSystemMap() {
    const auto& maps = dialog::PromptMapView::installed();
    for (const auto& s : sceneStack())
        if (maps.isSystemMap(s)) return s;
    return nullptr;
}

ChancePanelBase::ScenePtr ChancePanelBase::firstMapWithDefinition() {
    // Our scene stack lets go of a popped scene at once, so the map is sought from the
    // bottom rather than by its place under the top.
    const auto& maps = dialog::PromptMapView::installed();
    for (const auto& s : sceneStack())
        if (maps.definition(s)) return s;
    return nullptr;
}

int ChancePanelBase::encounterLevel(int faction) {
    const auto map = dialog::PromptMapView::installed().definition(firstMapWithDefinition());
    const auto p = player();
    double side = 0;
    // An unknown map or a faction outside the list leaves the side's level at 0, so only the
    // player's share counts.
    if (map && faction >= 0 && faction < static_cast<int>(map->sideLevels.size()))
        side = map->sideLevels[static_cast<std::size_t>(faction)];
    const double level = p ? p->level : 0;
    // A side level of 10 and a player level of 20 give 10 + 0.35 * 10 = 13.5, which the cast cuts
    // to 13.
    return static_cast<int>(qor::tools::Interpolation::linearInterpolateLock(side, level, LEVEL_TOWARDS_PLAYER));
}

void ChancePanelBase::bookBattle(const Npc& enemy, const PlayerIcon& own, const ScenePtr& map) {
    const auto w = world();
    const auto record = w ? w->player_battle_data : nullptr;
    // Without a record, an enemy or the player's icon nothing is booked, and the caller is not
    // told.
    if (!record || !enemy || !own) return;
    using Record = definitions::PlayerBattleData;
    const auto point = [](const Entity& e) {
        // The position is copied into a new point, so the record keeps the places as they are at
        // this moment. Ships must be moved before the booking, as caughtDocking() does.
        return std::make_shared<std::vector<std::shared_ptr<qor::tools::Point>>>(
            1, qor::tools::Point::create(e.position->x, e.position->y));
    };
    const auto ownImage = own->getImage();
    const auto ownOverlays = std::make_shared<std::vector<std::string>>(1, ownImage ? ownImage->id : "");
    const auto enemyOverlays = std::make_shared<std::vector<std::string>>(1, enemy->getOverlayImage());
    Record::Lanes lanes;
    // A missing map only leaves the lanes empty; the battle is booked all the same.
    if (map && map->entities)
        for (const auto& e : *map->entities->every<galaxy::TradeLane>()) lanes.push_back(e);
    record->setupBattle(enemy, ownOverlays, enemyOverlays, point(*own), point(*enemy), lanes);
}

// --- contact in flight -------------------------------------------------------------------

namespace {

// The lower bound of a friendly standing: at exactly 0.5 a captain neither attacks nor extorts.
constexpr double FRIENDLY = 0.5;

// A captain's standing with the player: the affiliation of the captain's faction. A ship
// without a captain or a faction has nobody to hold a grudge: it counts as friendly.
double standingOf(const galaxy::NpcShipIcon& ship) {
    const auto& captain = ship.character;
    return captain && captain->faction ? captain->faction->affiliation() : 1;
}

// A ship met in flight turns on the player, opening with the given line.
void negotiateAsAttacked(const galaxy::NpcShipIcon& ship, const std::string& line) {
    const auto prompt = dialog::DialogClassBattle::create();
    prompt->character = ship.character;
    prompt->defaultText = line;
    prompt->questBattle = ship.createQuestBattle;
    prompt->context = "beingattacked";
}

// A beacon's trap: the caller's line is found in the quotes under its faction's name (the
// section's default without one).
std::string beaconTrapLine(const galaxy::NpcShipIcon& ship) {
    const auto& captain = ship.character;
    const std::string key = captain && captain->faction ? captain->faction->name : "";
    return definitions::Quotes::getSingleton()->get("beingattacked", key);
}

}  // namespace

void ChancePanelBase::createRandomly(const Npc& ship) {
    // The only null check on the way: _createRandomly() and standingOf() use the ship without
    // testing it.
    if (!ship) return;
    if (std::dynamic_pointer_cast<galaxy::NpcShipCrates>(ship) || std::dynamic_pointer_cast<galaxy::NpcShipRuins>(ship)) {
        ChancePanelFind::create();
        return;
    }
    if (const auto loot = std::dynamic_pointer_cast<galaxy::NpcShipLoot>(ship)) {
        // This kind of ship carries its own find, which is handed on; crates and ruins leave the
        // choice to the panel.
        ChancePanelFind::create(loot->loot);
        return;
    }
    if (!std::dynamic_pointer_cast<galaxy::NpcShipBeacon>(ship)) {
        _createRandomly(ship);
        return;
    }
    // A beacon: half of them are traders calling; the rest a trap, unless the caller is friendly.
    if (core::PlainRandom::next() >= 0.5) {
        ChancePanelTrade::create();
        return;
    }
    if (standingOf(*ship) >= FRIENDLY) {
        // The general draw applies the same standing test, so a friendly beacon can still lead to
        // a search, a spotted panel or a trade, but not to an attack or extortion.
        _createRandomly(ship);
        return;
    }
    negotiateAsAttacked(*ship, beaconTrapLine(*ship));
}

bool ChancePanelBase::_createRandomly(const Npc& ship) {
    const double standing = standingOf(*ship);
    // Drawn until an outcome applies; the trade offer always does.
    for (;;) {
        // A break below leaves only the switch, so an outcome that does not apply leads to a new
        // draw instead of no encounter. For a friendly ship without a captain the attack, the
        // extortion and the search all drop out, which leaves the trade and, when valid, the
        // spotted panel.
        switch (qor::tools::Random::randInt(0, 4)) {
        case 0:
            // An attack out of the general draw opens without a line.
            if (standing >= FRIENDLY) break;
            negotiateAsAttacked(*ship, "");
            return true;
        case 1:
            if (standing >= FRIENDLY) break;
            ChancePanelExtort::create(ship);
            return true;
        case 2:
            // Only a captain serving a faction other than the pirates searches.
            if (!ship->character || !ship->character->faction || !ship->faction ||
                ship->faction->number == definitions::factions::FactionDefinition::FACTION_PIRATES)
                break;
            ChancePanelSearched::create(ship->character);
            return true;
        case 3:
            if (!ChancePanelSpotted::valid()) break;
            ChancePanelSpotted::create();
            return true;
        default:
            ChancePanelTrade::create();
            return true;
        }
    }
}

// --- landing -----------------------------------------------------------------------------

bool ChancePanelBase::createRandomlyOnLand(int dock) {
    // The checks run in a fixed order: destroyed, then an outstanding fine, then the random draw.
    // A result of false does not mean that nothing was shown, since the destroyed and fine panels
    // return it too.
    const auto w = world();
    const auto location = dockLocation(dock);
    // An unknown dock raises nothing; a pirate port raises no landing encounter at all.
    if (!w || !location) return false;
    if (location->factionNumber == definitions::factions::FactionDefinition::FACTION_PIRATES) return false;
    if (!w->getTimedData("destroyed").isNull()) {
        // Overwritten with an empty value before the panel opens, so the message appears on one
        // landing only.
        w->setTimedData("destroyed", core::Dynamic());
        ChancePanelDestroyed::create();
        return false;
    }
    const std::string suffix = std::to_string(dock);
    // _createRandomlyOnLand() sets this entry after a fine. While it is still found within
    // FINE_MEMORY, each landing at that dock brings the fine panel again and skips the draw.
    if (!w->getTimedData("tax_" + suffix, FINE_MEMORY).isNull()) {
        ChancePanelFine::create(dock);
        return false;
    }
    if (!w->getTimedData("landchance_" + suffix, LANDING_MEMORY).isNull()) return false;
    // Marked before the toss, so a landing on which nothing happens also uses up this dock's
    // chance until LANDING_MEMORY has passed.
    w->setTimedData("landchance_" + suffix, core::Dynamic(true));
    if (core::PlainRandom::next() < 0.5) return _createRandomlyOnLand(dock);
    return false;
}

bool ChancePanelBase::_createRandomlyOnLand(int dock) {
    // Draws without a case of their own, from 6 upward, go to panicAtPort(), which makes it the
    // likeliest branch. Unlike in flight there is no second draw: an outcome that does not apply
    // ends the landing without a panel.
    const int r = qor::tools::Random::randInt(0, 10);
    switch (r) {
        case 0:
            ChancePanelFine::create(dock);
            // Uses world() unchecked: the caller has already found both the world and the dock.
            // The key must match the one createRandomlyOnLand() reads.
            world()->setTimedData("tax_" + std::to_string(dock), core::Dynamic(true));
            return false;
        case 1:
            ChancePanelTrade::create();
            return true;
        case 2:
            if (!ChancePanelSpotted::valid()) return false;
            ChancePanelSpotted::create();
            return true;
        case 3:
            caughtDocking();
            return false;
        case 4:
            // No captain stands behind a search at the port, so null is passed where the draw in
            // flight passes the ship's character.
            ChancePanelSearched::create(nullptr);
            return true;
        case 5:
            ChancePanelHelpBountyHunter::create();
            return false;
        default:
            panicAtPort();
            return false;
    }
}

void ChancePanelBase::caughtDocking() {
    const auto p = player();
    // This and the tests below come before any change, so a landing that lacks a wanted level, a
    // map, the player's icon or a hunter leaves the map as it was.
    if (!dialog::PortView::installed().isPort(qor::Machine::currentlyUpdatingScene)) return;
    if (!p || p->getWantedLevel() <= 0) return;
    const auto map = solarSystemMap();
    const auto playerIcon = dialog::PromptMapView::installed().playerIcon(map);
    if (!map || !playerIcon) return;
    std::shared_ptr<galaxy::NpcShipIcon> hunter;
    for (const auto& e : *map->entities->every<galaxy::NpcShipIcon>()) {
        const auto ship = std::static_pointer_cast<galaxy::NpcShipIcon>(e);
        // Skips icons already removed, those that are not ships and those not hunting for the
        // wanted level. The first one left is taken, whatever its distance from the player.
        if (ship->_removed || !ship->isAShip || !ship->wantedLevelHunter) continue;
        hunter = ship;
        break;
    }
    if (!hunter) return;
    if (hunter->character) hunter->character->redoShip();
    // The hunter is put on the player's spot and planet, and its target and flight queue are
    // dropped so that it does not carry on with its earlier course.
    hunter->position->x = playerIcon->position->x;
    hunter->position->y = playerIcon->position->y;
    hunter->onPlanet = playerIcon->onPlanet;
    hunter->target = nullptr;
    hunter->flyQueue = nullptr;
    auto negotiation = dialog::DialogClassBattle::create();
    negotiation->character = hunter->character;
    negotiation->defaultText.clear();
    negotiation->context = "caughtdocking";
    // Comes after the move, so the record holds the same position for both ships.
    bookBattle(hunter, playerIcon, map);
}

void ChancePanelBase::panicAtPort() {
    const auto dock = dialog::PortView::installed().dock(qor::Machine::currentlyUpdatingScene);
    if (!dock) return;
    const auto w = world();
    // One entry per dock, so each port keeps its own event apart from those of other ports.
    const std::string key = "panic_event_at_" + std::to_string(dock->number);
    std::shared_ptr<definitions::event::EventDefinition> event;
    const bool stored = w->timedDataExists(key);
    if (stored) {
        event = w->referenceTimedData(key).as<definitions::event::EventDefinition>();
        // An event already stored is shown again only if it charges a docking fee; others are
        // announced once, on the landing that picked them.
        if (!event || !event->chargesDockingFee()) return;
    } else {
        event = definitions::event::EventDefinition::pickEvent(*dock);
        // Nothing is stored when no event is picked, so a later landing can try again.
        if (!event) return;
        // The store and the panel share the same event object, so a change made through one is
        // seen by the other.
        w->setTimedData(key, core::Dynamic(std::static_pointer_cast<core::Object>(event)));
    }
    ChancePanelPanicEvent::create(event);
}

// --- planet searches ---------------------------------------------------------------------

void ChancePanelBase::dropFind() {
    // Half of the finds are drawn from the full span of 0 to 100, the other half only from 50
    // upward, which favours the rarer end.
    const int low = qor::tools::Random::randInt(0, 1) == 0 ? 0 : 50;
    ChancePanelFind::create(definitions::TradeableDefinition::getRandomItem(low, HIGH_RARITY));
}

void ChancePanelBase::createRandomlyOnDeadPlanet(bool nothing, const PlayerIcon& p, const Npc& e) {
    if (nothing) {
        ChancePanelNothing::create();
        return;
    }
    // Of the six results, 0, 4 and 5 give a find, 1 a trade, 2 nothing and 3 an ambush. When
    // either icon is missing, 3 to 5 also give nothing, because that test stands before them; only
    // the find on 0 is left.
    const int r = qor::tools::Random::randInt(0, 5);
    if (r == 0) {
        dropFind();
    } else if (r == 1) {
        ChancePanelTrade::create();
    } else if (r == 2 || !p || !e) {
        ChancePanelNothing::create();
    } else if (r == 3) {
        // In an escape pod this result opens no panel at all, not even the one for an empty
        // search.
        if (!flyingEscapePod()) ChancePanelPlanetAmbush::create(p, e);
    } else {
        dropFind();
    }
}

void ChancePanelBase::createRandomlyOnMiningPlanet(bool nothing, const PlayerIcon& p, const Npc& e) {
    if (nothing) {
        ChancePanelNothing::create();
        return;
    }
    // One result each for success, nothing and an ambush. A missing icon turns the ambush into
    // nothing, so the ambush panel gets both icons whenever it opens.
    const int r = qor::tools::Random::randInt(0, 2);
    if (r == 0) {
        ChancePanelMiningSuccess::create();
    } else if (r == 1 || !p || !e) {
        ChancePanelNothing::create();
    } else if (!flyingEscapePod()) {
        // As on a dead world: an escape pod is not worth an ambush.
        ChancePanelPlanetAmbush::create(p, e);
    }
}

CORE_REGISTER(ChancePanelBase) {}

}  // namespace chance
