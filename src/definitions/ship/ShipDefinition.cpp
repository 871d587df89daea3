/*
 * Builds the ship templates from "ships.dat" and makes every owned or random ship as a copy of
 * one. Loading picks a hull class per record, lets that class construct its slot lists and default
 * gear, then overwrites the general values with the record's. The generators draw a template
 * position by level, call copyForNewShip and refill bays and guns with weighted gear. They all
 * share the static template list, whose index is each ship's templateNumber, and construction
 * needs the item table to be loaded first.
 */
#include "definitions/ship/ShipDefinition.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Number.h"
#include "core/PlainRandom.h"
#include "core/StaticReset.h"
#include "core/Trace.h"
#include "definitions/DefinitionFile.h"
#include "definitions/GameWorld.h"
#include "definitions/SceneImage.h"
#include "definitions/item/BridgeItem.h"
#include "definitions/item/EngineDefinition.h"
#include "definitions/item/SpecialWeapon.h"
#include "definitions/item/Weapon.h"
#include "definitions/modifier/ModifierDefinition.h"
#include "definitions/ship/ShipDefinitionColossus.h"
#include "definitions/ship/ShipDefinitionDreadnought.h"
#include "definitions/ship/ShipDefinitionEscape.h"
#include "definitions/ship/ShipDefinitionExplode.h"
#include "definitions/ship/ShipDefinitionFreighter.h"
#include "definitions/ship/ShipDefinitionFrigate.h"
#include "definitions/ship/ShipDefinitionLargeSupport.h"
#include "definitions/ship/ShipDefinitionLoot.h"
#include "definitions/ship/ShipDefinitionScout.h"
#include "definitions/ship/ShipDefinitionSmallSupport.h"
#include "definitions/ship/ShipDefinitionSupport.h"
#include "qor/flash/display/Image.h"
#include "qor/resource/Resources.h"
#include "qor/tools/HumanReadable.h"
#include "qor/tools/Misc.h"
#include "qor/tools/Random.h"

namespace definitions::ship {

using item::ItemDefinition;
using qor::tools::Random;

// Null until load runs, so getTemplate and generateShipForLevel test it before use. The templates
// in it are shared: a ship that is to be changed must come from copyForNewShip.
std::shared_ptr<std::vector<ShipDefinition::Ptr>> ShipDefinition::allDefinitions;
CORE_RESET([] { ShipDefinition::allDefinitions = nullptr; });

namespace {

// The world loads the ship table right after the items, whose templates hulls fit.
[[maybe_unused]] const bool registered =
    GameWorld::setTableLoader(GameWorld::TABLE_SHIPS, &ShipDefinition::load);

using ClassOf = const core::ClassInfo& (*)();

// The hull classes by their "class" value in the ship file, in the order the loader tries them.
struct HullClass {
    std::string_view key;
    ClassOf cls;
};
// Keys are compared exactly, case included, and the first match wins. A new hull class needs an
// entry here and one in kCopyOrder, or its copies would fall back to a plain hull.
constexpr HullClass kLoadOrder[] = {
    {"Freighter", &ShipDefinitionFreighter::staticClass},
    {"Dreadnought", &ShipDefinitionDreadnought::staticClass},
    {"Frigate", &ShipDefinitionFrigate::staticClass},
    {"Scout", &ShipDefinitionScout::staticClass},
    {"Support", &ShipDefinitionSupport::staticClass},
    {"Colossus", &ShipDefinitionColossus::staticClass},
    {"Escape", &ShipDefinitionEscape::staticClass},
    {"Loot", &ShipDefinitionLoot::staticClass},
    {"LargeSupport", &ShipDefinitionLargeSupport::staticClass},
    {"SmallSupport", &ShipDefinitionSmallSupport::staticClass},
    {"Explode", &ShipDefinitionExplode::staticClass},
};

// The order in which a copy looks for the hull class of the ship it copies.
constexpr ClassOf kCopyOrder[] = {
    &ShipDefinitionDreadnought::staticClass, &ShipDefinitionFreighter::staticClass,
    &ShipDefinitionFrigate::staticClass,     &ShipDefinitionScout::staticClass,
    &ShipDefinitionSupport::staticClass,     &ShipDefinitionColossus::staticClass,
    &ShipDefinitionEscape::staticClass,      &ShipDefinitionLoot::staticClass,
    &ShipDefinitionSmallSupport::staticClass, &ShipDefinitionLargeSupport::staticClass,
    &ShipDefinitionExplode::staticClass,
};

// The position of the item template every hull with gun slots carries copies of.
constexpr int DEFAULT_GUN = 36;
// Starting values of a newly constructed hull, which stand until readTemplate or copyForNewShip
// puts the template's own totals in their place.
constexpr double FULL_FUEL = 1000;
constexpr double FULL_HEALTH = 5000;
// The pictures a record may number: image1 to image100.
constexpr int PICTURES = 100;

// The cast is unchecked, so the class passed in must be ShipDefinition or derive from it, as those
// in both tables do.
ShipDefinition::Ptr makeHull(const core::ClassInfo& cls) {
    return std::static_pointer_cast<ShipDefinition>(cls.make());
}

// A hull of the class a record's "class" property names; a plain hull (and a trace) for a
// value that names none.
ShipDefinition::Ptr makeForClassKey(const core::Dynamic& key) {
    if (key.isString())
        for (const HullClass& h : kLoadOrder)
            if (h.key == key.str()) return makeHull(h.cls());
    CORE_TRACE("Incorrect ship class: " + key.toString());
    return ShipDefinition::create();
}

// A property the record lacks reads as 0, here and in readIntProperty, so an incomplete record
// still yields a template.
double readRealProperty(const core::DynMap& props, std::string_view key) {
    const std::string* text = DefinitionFile::find(props, key);
    return text ? DefinitionFile::readReal(*text) : 0;
}

int readIntProperty(const core::DynMap& props, std::string_view key) {
    const std::string* text = DefinitionFile::find(props, key);
    return text ? DefinitionFile::readInt(*text) : 0;
}

// Gaps in the numbering are allowed, since a missing or empty picture is skipped and the scan goes
// on. The record counts from 1 while applyHash takes n from 0: n = 0 is "image1", the hull itself,
// and later ones become overlays in ascending order.
void readPictures(ShipDefinition& hull, const core::DynMap& record) {
    for (int n = 0; n < PICTURES; ++n) {
        if (!record.exists("image" + core::intToText(n + 1))) continue;
        auto picture = std::make_shared<definitions::SceneImage>();
        picture->applyHash(record, n);
        if (!picture->im) continue;
        if (n == 0)
            hull.im = picture->im;
        else
            hull.images.push_back(picture);
    }
}

// The hull class comes first because its construction fills in defaults that the record's values
// must then replace.
ShipDefinition::Ptr readTemplate(const core::DynMap& record, int position) {
    const auto props = DefinitionFile::getExtraData(record);
    auto hull = makeForClassKey(props->get("class"));
    hull->templateNumber = position;
    hull->price = readIntProperty(*props, "price");
    hull->name = props->get("name").str();
    hull->cargoSpace = readIntProperty(*props, "cargo");
    hull->totalHealth = readRealProperty(*props, "health");
    hull->totalFuel = readRealProperty(*props, "fuel");
    hull->spawnLevel = readIntProperty(*props, "spawnLevel");
    hull->pilotingLevel = ShipDefinition::transformPilotingLevel(readIntProperty(*props, "pilotingLevel"));
    // Has to be taken before the next step overwrites totalHealth. A file health of 21000 is kept
    // here as 21000, while totalHealth becomes 50000.
    hull->untransformedHealth = hull->totalHealth;
    hull->totalHealth = ShipDefinition::transformHealth(hull->totalHealth);
    // The current values are set from the finished totals, otherwise the template would keep the
    // construction defaults of 1000 and 5000.
    hull->fuel = hull->totalFuel;
    hull->health = hull->totalHealth;
    readPictures(*hull, record);
    return hull;
}

// A drawn level that keeps hitting hulls it may not use ends here: the data leave it
// nothing else to draw.
constexpr int MAX_DRAWS = 1000;
// The level escorts are fitted for.
constexpr int ESCORT_GEAR_LEVEL = 5;
// Each of the three passes of a fleet splits a quarter of what is left of the level off into
// a lesser ship, once that quarter is above this.
constexpr int FLEET_PASSES = 3;
constexpr int LEAST_SPLIT_LEVEL = 10;

// The item templates of one kind, with their weights for a level.
template <class Kind> struct Gear {
    std::vector<ItemDefinition::Ptr> templates;
    std::vector<double> weights;

    // Both vectors grow together, so an index drawn from the weights also names the template. The
    // item table must be loaded, which generateWeaponsForShip checks before it builds a Gear.
    explicit Gear(int level) {
        for (const auto& t : *ItemDefinition::allDefinitions)
            if (dynamic_cast<const Kind*>(t.get())) {
                templates.push_back(t);
                weights.push_back(qor::tools::Misc::mapLevelToProbability(level, t->spawnLevel));
            }
    }
    // A new copy of a template drawn by weight; none when there are none.
    ItemDefinition::Ptr draw() const {
        if (templates.empty()) return nullptr;
        const int pick = Random::pickStackedProbabilities(weights);
        return templates[static_cast<std::size_t>(pick)]->copy();
    }
};

// Both bounds of randInt are included, hence size() - 1. The result is null when the ship file has
// no record at the drawn position, so callers test it.
ShipDefinition::Ptr drawEscortTemplate() {
    const auto& escorts = ShipDefinition::ESCORTS;
    return ShipDefinition::getTemplate(escorts[static_cast<std::size_t>(Random::randInt(0, escorts.size() - 1))]);
}

// The position of the main hull for a level: weighted by spawn level, never the escape pod
// nor a secondary hull; beyond every hull's spawn level, the strongest.
int drawHullPosition(int level) {
    // Needs a loaded, non-empty table; generateShipForLevel checks that. The weights have one
    // entry per template, in file order, so a drawn index is a template position.
    const auto& templates = *ShipDefinition::allDefinitions;
    std::vector<double> weights;
    weights.reserve(templates.size());
    bool allOne = true;
    for (const auto& t : templates) {
        weights.push_back(qor::tools::Misc::mapLevelToProbability(level, t->spawnLevel));
        // Stays true only while every weight is exactly 1, which is taken as the sign that the
        // level is beyond all hulls.
        allOne = allOne && weights.back() == 1;
    }
    int position = 0;
    // Level 0 draws nothing and keeps position 0. Other levels redraw until the hull is usable, up
    // to 1000 draws in total, and then also fall back to position 0.
    if (level != 0) {
        const auto usable = [&](int p) { return p != ShipDefinition::ESCAPE_POD && !templates[static_cast<std::size_t>(p)]->secondary(); };
        int draws = 1;
        position = Random::pickStackedProbabilities(weights);
        while (!usable(position) && draws < MAX_DRAWS) {
            position = Random::pickStackedProbabilities(weights);
            ++draws;
        }
        if (!usable(position)) position = 0;
    }
    // The all-ones case overrides whatever was drawn above.
    return allOne ? ShipDefinition::STRONGEST : position;
}

// Leaves out empty slots, so an index in the result is not a slot number.
void appendFilled(ShipDefinition::ItemList& out, const ShipDefinition::ItemList& slots) {
    for (const auto& item : slots)
        if (item) out.push_back(item);
}

}  // namespace

// Construction is a separate step after the object exists because it calls the virtual slot
// counts; inside a C++ constructor those calls would not reach a hull class's overrides.
ShipDefinition::Ptr ShipDefinition::create() {
    auto ship = std::make_shared<ShipDefinition>();
    ship->construct();
    return ship;
}

// cannonSlots must be set before construct runs, since the default getCannonSlots returns it and
// the gun list is sized by it. The coordinate lists are shared by pointer, not duplicated.
void ShipDefinition::constructHull(const HullConstants& hull) {
    slotCoords = hull.slotCoords;
    engineCoords = hull.engineCoords;
    cannonCoords = hull.cannonCoords;
    cannonSlots = hull.cannonSlots;
    group = hull.group;
    ShipDefinition::construct();
    jetGlowPositions = hull.jetGlowPositions;
}

void ShipDefinition::construct() {
    // A ship read back from a saved profile before the tables are loaded keeps its zero
    // values; the reader sets its saved fields.
    if (!ItemDefinition::allDefinitions) return;
    modifiers.clear();
    fuel = totalFuel = FULL_FUEL;
    health = totalHealth = FULL_HEALTH;
    // The field records the class's count, while the lists below are sized by the virtual getters.
    // Negative counts are raised to 0, as a negative size would turn into a huge unsigned one.
    slots = getSlots();
    images.clear();
    specialWeapons.assign(static_cast<std::size_t>(std::max(getSlots(), 0)), nullptr);
    engines.assign(static_cast<std::size_t>(std::max(getEngineCount(), 0)), nullptr);
    weapons.assign(static_cast<std::size_t>(std::max(getCannonSlots(), 0)), nullptr);
    bridge.assign(static_cast<std::size_t>(std::max(getBridgeSlots(), 0)), nullptr);
    fitDefaultItems();
}

// Only the first engine slot is filled; further ones stay null. If the default position holds no
// gun, the gun slots stay empty too.
void ShipDefinition::fitDefaultItems() {
    const auto& templates = *ItemDefinition::allDefinitions;
    if (!engines.empty()) {
        // The first engine of the item file drives every new hull. A copy carries only the
        // saved fields: its speeds come from the template, as a reloaded engine's do.
        for (const auto& t : templates)
            if (std::dynamic_pointer_cast<item::EngineDefinition>(t)) {
                engines.front() = t->copy();
                engines.front()->setupImages();
                break;
            }
    }
    if (weapons.empty()) return;
    const auto gun = std::dynamic_pointer_cast<item::Weapon>(ItemDefinition::getTemplate(DEFAULT_GUN));
    if (!gun) return;
    // Each slot gets its own copy, because unequipItem finds an item by pointer: with one shared
    // gun it would empty the first slot, whichever was meant.
    for (auto& slot : weapons) {
        slot = gun->copy();
        slot->setupImages();
    }
}

// The new hull's construction supplies slot lists, default items and the class's constants; the
// rest is carried over here. Fitted items are not carried over, and fuel and health start at their
// totals whatever this ship has left. Pictures, bay coordinates and modifiers point to the same
// objects as the source's.
ShipDefinition::Ptr ShipDefinition::copyForNewShip() const {
    Ptr copy;
    for (ClassOf cls : kCopyOrder)
        if (getClass().isA(cls())) {
            copy = makeHull(cls());
            break;
        }
    if (!copy) {
        CORE_TRACE("No definition set!");
        copy = create();
    }
    copy->name = name;
    copy->group = group;
    copy->templateNumber = templateNumber;
    copy->im = im;
    copy->images = images;
    copy->slotCoords = slotCoords;
    copy->slots = slots;
    copy->totalFuel = copy->fuel = totalFuel;
    copy->totalHealth = copy->health = totalHealth;
    copy->untransformedHealth = untransformedHealth;
    copy->cargoSpace = cargoSpace;
    copy->price = price;
    copy->pilotingLevel = pilotingLevel;
    copy->spawnLevel = spawnLevel;
    copy->modifiers = modifiers;
    return copy;
}

// Only the first engine slot counts: an engine there cuts the time from 3000 to 500.
int ShipDefinition::escapeSpeed() const { return !engines.empty() && engines.front() ? 500 : 3000; }

double ShipDefinition::escapeChance() const {
    if (engines.empty() || !engines.front()) return 0.2;
    // Engines carry no escape chance of their own: the by-name read gives 0.
    return core::getField(*engines.front(), "escapeChance").asNumber() / 100;
}

ShipDefinition::ItemList ShipDefinition::getAllItems() const {
    ItemList items;
    appendFilled(items, specialWeapons);
    appendFilled(items, weapons);
    appendFilled(items, engines);
    appendFilled(items, bridge);
    return items;
}

// Holds the same items as getAllItems but puts engines before guns, so the two are not
// interchangeable where order matters.
ShipDefinition::ItemList ShipDefinition::equippedItems() const {
    ItemList items;
    appendFilled(items, specialWeapons);
    appendFilled(items, engines);
    appendFilled(items, weapons);
    appendFilled(items, bridge);
    return items;
}

// With no template at templateNumber the present pictures stay as they are.
void ShipDefinition::setupImages() {
    if (const auto t = getTemplate(templateNumber)) {
        im = t->im;
        images = t->images;
    }
}

// Each modifier raises the price by a quarter, compounded: a price of 1600 with two modifiers
// gives 1600 * 1.25 * 1.25 = 2500.
int ShipDefinition::getModifiedPrice() const {
    return core::toInt32(price * std::pow(1.25, static_cast<double>(modifiers.size())));
}

std::string ShipDefinition::getSpecialAbilities() const {
    std::vector<std::string> names;
    names.reserve(modifiers.size());
    for (const auto& m : modifiers) names.push_back(m ? m->name() : std::string());
    return qor::tools::HumanReadable::combineSentences(names, false);
}

// The kinds are tested in turn and the first match decides. The pointer leads into this ship, so
// writing through it changes the ship's slots.
ShipDefinition::ItemList* ShipDefinition::getArrayForItemType(const ItemDefinition& item) {
    if (dynamic_cast<const item::EngineDefinition*>(&item)) return &engines;
    if (dynamic_cast<const item::SpecialWeapon*>(&item)) return &specialWeapons;
    if (dynamic_cast<const item::Weapon*>(&item)) return &weapons;
    if (dynamic_cast<const item::BridgeItem*>(&item)) return &bridge;
    return nullptr;
}

// The list never grows here: a full list refuses the item, and the caller still has to place it
// elsewhere.
bool ShipDefinition::equipItem(const ItemPtr& item) {
    ItemList* list = item ? getArrayForItemType(*item) : nullptr;
    if (!list) return false;
    const auto empty = std::find(list->begin(), list->end(), nullptr);
    if (empty == list->end()) return false;
    *empty = item;
    return true;
}

bool ShipDefinition::unequipItem(const ItemPtr& item) {
    ItemList* list = item ? getArrayForItemType(*item) : nullptr;
    if (!list) return false;
    const auto held = std::find(list->begin(), list->end(), item);
    if (held == list->end()) return false;
    *held = nullptr;
    return true;
}

// The picture depends on the argument, not on this ship. File names count from 1, so template 21
// gives "galaxyplayer-22.png".
std::string ShipDefinition::convertDefinitionToOverlayImageName(const ShipDefinition& ship) const {
    return "galaxyplayer-" + core::intToText(ship.templateNumber + 1) + ".png";
}

// One unit of money buys ten of fuel: 400 left of 1000 costs 60.
int ShipDefinition::fuelCost() const { return core::toInt32((totalFuel - fuel) / 10); }

int ShipDefinition::healthCost() const {
    // A hull of no total health (a file health of exactly 2000) has nothing to repair.
    if (totalHealth <= 0) return 0;
    // Repairing a hull from zero health costs 1% of its price, with prices under 20000 counted as
    // 20000. At half health a ship priced 50000 costs 250 and one priced 8000 costs 100.
    const double p = std::max(price, 20000);
    return core::toInt32(p * 0.01 * (totalHealth - health) / totalHealth);
}

// Values under 2000 pass unchanged; from there a cubic curve runs from 0 at 2000 to 400000 at
// 40000. For 21000, t is 0.5 and the result 0.125 * 400000 = 50000.
double ShipDefinition::transformHealth(double health) {
    if (health < 2000) return health;
    const double t = (health - 2000) / (40000 - 2000);
    return t * t * t * 400000;
}

// Scales the file's level by five eighths with a floor of 1: 16 becomes 10, while 1 or a missing
// level becomes 1.
int ShipDefinition::transformPilotingLevel(int level) {
    const int transformed = core::toInt32(level * 0.625);
    return transformed <= 1 ? 1 : transformed;
}

ShipDefinition::Ptr ShipDefinition::getTemplate(int position) {
    if (!allDefinitions || position < 0 || position >= static_cast<int>(allDefinitions->size())) return nullptr;
    return (*allDefinitions)[static_cast<std::size_t>(position)];
}

void ShipDefinition::load() {
    allDefinitions = std::make_shared<std::vector<Ptr>>();
    // Every record has to be appended, in file order, or templateNumber would no longer match the
    // index that getTemplate looks up.
    DefinitionFile::scanTemplates("ships.dat", [](int position, const core::DynMap& record) {
        allDefinitions->push_back(readTemplate(record, position));
    });
}

// ESCORT_LEVEL is tested first because it is a marker, not a level to weigh hulls by. Escorts get
// gear for level 5 whatever fleet they join.
ShipDefinition::Ptr ShipDefinition::generateShipForLevel(int level) {
    if (!GameWorld::running() || !allDefinitions || allDefinitions->empty()) return nullptr;
    if (level == ESCORT_LEVEL) {
        const auto escort = drawEscortTemplate();
        if (!escort) return nullptr;
        auto ship = escort->copyForNewShip();
        generateWeaponsForShip(*ship, ESCORT_GEAR_LEVEL);
        return ship;
    }
    const auto hull = getTemplate(drawHullPosition(level));
    if (!hull) return nullptr;
    auto ship = hull->copyForNewShip();
    generateWeaponsForShip(*ship, level);
    return ship;
}

std::vector<ShipDefinition::Ptr> ShipDefinition::generateShipsForLevel(int level) {
    std::vector<Ptr> fleet;
    fleet.reserve(FLEET_PASSES + 1);
    fleet.push_back(nullptr);  // the main ship, made last
    int rest = level;
    for (int pass = 0; pass < FLEET_PASSES; ++pass) {
        // An escort takes up the pass but nothing of the level.
        if (core::PlainRandom::next() < 0.5) {
            fleet.push_back(generateShipForLevel(ESCORT_LEVEL));
            continue;
        }
        // With no escorts drawn, level 100 splits off 25, 18 and 14 and leaves 43 for the main
        // ship. Below 44 the quarter is at most 10, so nothing is split.
        const int part = rest / 4;
        if (part > LEAST_SPLIT_LEVEL) {
            fleet.push_back(generateShipForLevel(part));
            rest -= part;
        }
    }
    // Made last because only now is the remaining level known. Entries can be null when
    // generateShipForLevel has nothing to give.
    fleet.front() = generateShipForLevel(rest);
    return fleet;
}

std::vector<ShipDefinition::Ptr> ShipDefinition::generateOccupationShipsForLevel(int level) {
    std::vector<Ptr> fleet = generateShipsForLevel(level);
    int wanted = 3 + Random::randInt(0, 2);
    // Hulls without a map picture use up a draw but do not count towards the wanted number; the
    // limit ends the loop if too few have one.
    for (int draws = 0; wanted > 0 && draws < MAX_DRAWS; ++draws) {
        const auto escort = drawEscortTemplate();
        if (!escort) break;
        auto hull = escort->copyForNewShip();
        // Only hulls the galaxy map can show occupy a system.
        if (!qor::resource::Resources::getImage(hull->convertDefinitionToOverlayImageName(*hull))) continue;
        // Inserting in front moves the main ship back from index 0. These hulls keep their default
        // items, as no gear is drawn for them.
        fleet.insert(fleet.begin(), hull);
        --wanted;
    }
    return fleet;
}

void ShipDefinition::generateWeaponsForShip(ShipDefinition& ship, int level) {
    if (!ItemDefinition::allDefinitions) return;
    const int slotCount = ship.getSlots();
    // Up to two bays may stay unfilled: six slots give four to six weapons, three slots give two
    // or three.
    const int bays = slotCount == 0 ? 0 : Random::randInt(std::max(2, slotCount - 2), slotCount);
    // A hull of one slot is given two bays: the battle places only as many as it has slots.
    if (static_cast<int>(ship.specialWeapons.size()) < bays) ship.specialWeapons.resize(static_cast<std::size_t>(bays));
    const Gear<item::SpecialWeapon> specials(level);
    for (int i = 0; i < bays; ++i) ship.specialWeapons[static_cast<std::size_t>(i)] = specials.draw();
    // All guns of a ship are of one kind.
    const auto gun = Gear<item::Weapon>(level).draw();
    // The smaller count guards the list, as getCannonSlots is virtual and may differ from the size
    // set at construction. Drawn guns replace the default ones; if none could be drawn, those
    // slots are emptied.
    const int guns = std::min(ship.getCannonSlots(), static_cast<int>(ship.weapons.size()));
    for (int i = 0; i < guns; ++i)
        ship.weapons[static_cast<std::size_t>(i)] = gun ? gun->copy() : nullptr;
}

// The saved names are a subset of the fields. Pictures return through setupImages and the
// coordinates through constructHull, so a new field that neither restores must be added to the
// save list to survive a reload.
CORE_REGISTER(ShipDefinition) {
    CORE_ADD_FIELDS(ShipDefinition, name, group, templateNumber, im, images, specialWeapons, weapons, engines,
                    bridge, slotCoords, slots, engineCoords, cannonCoords, cannonSlots, fuel, totalFuel, health,
                    totalHealth, untransformedHealth, cargoSpace, price, spawnLevel, pilotingLevel, modifiers,
                    jetGlowPositions)
    b.save({"name", "group", "templateNumber", "specialWeapons", "weapons", "engines", "bridge", "slots", "fuel",
            "totalFuel", "health", "totalHealth", "cargoSpace", "modifiers", "price", "pilotingLevel",
            "untransformedHealth"});
}

}  // namespace definitions::ship
