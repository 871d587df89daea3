#include "definitions/character/CharacterDefinition.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/StaticReset.h"
#include "definitions/GameWorld.h"
#include "definitions/character/Money.h"
#include "definitions/character/PlayerDefinition.h"
#include "definitions/character/PortraitNames.h"
#include "definitions/commodity/CommodityDefinition.h"
#include "definitions/factions/FactionDefinition.h"
#include "definitions/item/ItemDefinition.h"
#include "definitions/ship/ShipDefinition.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"
#include "qor/tools/Random.h"
#include "qor/tools/Reflection.h"

namespace definitions::character {

std::shared_ptr<std::map<std::string, int>> CharacterDefinition::setNames;

void CharacterDefinition::reset() { setNames.reset(); }
CORE_RESET(CharacterDefinition::reset);

namespace {

// Story captains with a fixed hull: the name and the hull's position in the ship file. The
// names must match the opponents the story's battle stages set.
constexpr std::array<std::pair<std::string_view, int>, 24> SET_NAMES = {{
    {"The Anthentine", 9},
    {"The Lawrence Bow", 10},
    {"Variable Dignity", 11},
    {"Ra'ol", 12},
    {"The Hermes", 11},
    {"Laru Rampsteen", 12},
    {"Oglu Glove", 11},
    {"Metre Readings", 13},
    {"Confederate Support Ship 1", 12},
    {"Confederate Support Ship 2", 13},
    {"Confederate Support Ship 3", 14},
    {"216 Weapon", 15},
    {"216 Weapon Backup 1", 15},
    {"216 Weapon Backup 2", 15},
    {"216 Weapon Backup 3", 15},
    {"Cyris Trik", 6},
    {"Tinny Tailor", 7},
    {"Yurs Acomi", 11},
    {"Tilman Ondl", 8},
    {"Vessa Korrin", 7},
    {"Brannoch Hale", 5},
    {"The Quiet Tithe", 10},
    {"Camelot", 13},
    {"Ralby", 5},
}};

// Story captains whose hull and gear are both fixed: bays and guns are copies of the item
// templates named, in the first `bays` and `guns` entries.
struct FixedShip {
    std::string_view name;
    int hull;
    int bayItem;
    int bays;
    int gunItem;
    int guns;
};
constexpr std::array<FixedShip, 5> FIXED_SHIPS = {{
    {"Thaddeus", 1, 8, 2, 39, 2},
    {"Prison Transport", 9, 8, 2, 39, 2},
    {"Mother Scaldis", 7, 8, 2, 39, 2},
    {"Drias Kale", 6, 8, 2, 39, 2},
    {"Unknown", ship::ShipDefinition::STRONGEST, 3, 4, 39, 5},
}};

// Fills the first `count` entries of the list with copies of the item template; a missing
// template leaves the entries as they are.
void fitCopies(std::vector<CharacterDefinition::ItemPtr>& list, int count, int itemTemplate) {
    const auto source = item::ItemDefinition::getTemplate(itemTemplate);
    if (!source) return;
    if (list.size() < static_cast<std::size_t>(count)) list.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) list[static_cast<std::size_t>(i)] = qor::tools::Reflection::copyAs(source);
}

}  // namespace

std::shared_ptr<CharacterDefinition> CharacterDefinition::create() {
    auto captain = std::make_shared<CharacterDefinition>();
    captain->construct();
    return captain;
}

void CharacterDefinition::construct() {
    createSetNames();
    winText.clear();
    loseText.clear();
    fleeText.clear();
    enemyFleeText.clear();
    if (!GameWorld::running()) return;
    drawPortrait();
    if (!dynamic_cast<const PlayerDefinition*>(this)) redoShip();
    commodities.clear();
    items.clear();
}

// A face unlike the player's, unless a hundred draws in a row give the player's.
void CharacterDefinition::drawPortrait() {
    for (int draw = 0; draw < MAX_PORTRAIT_DRAWS; ++draw) {
        name = PORTRAIT_KINDS[qor::tools::Random::randInt(0, std::size(PORTRAIT_KINDS) - 1)];
        portraitName = definitions::character::PortraitNames::getPortrait(name);
        const auto player = GameWorld::currentPlayer();
        if (!player || player->portraitName != portraitName) return;
    }
}

std::shared_ptr<qor::flash::display::Image> CharacterDefinition::getPortrait() {
    return qor::resource::Resources::getImage(portraitName + ".png");
}

int CharacterDefinition::setMoney(int value) {
    if (dynamic_cast<const PlayerDefinition*>(this)) {
        // A change past the 32-bit range (a balance brought back from far below zero) shows
        // as the largest change there is.
        const std::int64_t change = std::int64_t{value} - money;
        showCashChange(static_cast<int>(std::clamp<std::int64_t>(change, INT32_MIN, INT32_MAX)));
    }
    money = value;
    return value;
}

int CharacterDefinition::changeMoney(std::int64_t change) { return setMoney(Money::add(money, change)); }

namespace {

// Lasts the whole program, like the classes' own registration.
CharacterDefinition::CashChangeShow& cashChangeShow() {
    static CharacterDefinition::CashChangeShow show = nullptr;
    return show;
}

}  // namespace

void CharacterDefinition::setCashChangeShow(CashChangeShow show) { cashChangeShow() = show; }

void CharacterDefinition::showCashChange(int change) const {
    if (const CashChangeShow show = cashChangeShow()) show(change);
}

void CharacterDefinition::createSetNames() {
    if (setNames) return;
    setNames = std::make_shared<std::map<std::string, int>>();
    for (const auto& [captain, hull] : SET_NAMES) setNames->emplace(captain, hull);
}

void CharacterDefinition::redoOccupationShips() {
    ships = ship::ShipDefinition::generateShipsForLevel(targetShipLevel);
}

void CharacterDefinition::redoShip() {
    if (!setNames) createSetNames();
    if (fitFixedShip()) return;
    if (const auto found = setNames->find(name); found != setNames->end()) {
        ships.clear();
        const auto hull = ship::ShipDefinition::getTemplate(found->second);
        if (!hull) return;
        auto flown = hull->copyForNewShip();
        ship::ShipDefinition::generateWeaponsForShip(*flown, flown->spawnLevel);
        ships.push_back(std::move(flown));
        return;
    }
    ships = ship::ShipDefinition::generateShipsForLevel(targetShipLevel);
}

bool CharacterDefinition::fitFixedShip() {
    for (const auto& fixed : FIXED_SHIPS) {
        if (fixed.name != name) continue;
        ships.clear();
        const auto hull = ship::ShipDefinition::getTemplate(fixed.hull);
        if (!hull) return true;
        auto flown = hull->copyForNewShip();
        fitCopies(flown->specialWeapons, fixed.bays, fixed.bayItem);
        fitCopies(flown->weapons, fixed.guns, fixed.gunItem);
        ships.push_back(std::move(flown));
        return true;
    }
    return false;
}

CORE_REGISTER(CharacterDefinition) {
    b.field("items", &CharacterDefinition::items)
        .property(
            "money", +[](const CharacterDefinition& c) { return c.money; },
            +[](CharacterDefinition& c, int value) { c.setMoney(value); });
    CORE_ADD_FIELDS(CharacterDefinition, ships, commodities, portraitName, name, faction, targetShipLevel, winText,
                    loseText, fleeText, enemyFleeText, pacified, pacifiedTicks)
}

}  // namespace definitions::character
